// The component layer on a real World: bodies and colliders on objects,
// transform sync, and who hears which report.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RagdollBody.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Physics {
namespace {

using Core::GameObject;
using Math::Vec3;

/// Writes every report it hears as "<receiver> <kind> <other name>/<other tag>".
class Journal : public Core::Component, public IContactListener {
public:
    /// Shared, so a test can still read it after the object is destroyed.
    std::shared_ptr<std::vector<std::string>> Lines = std::make_shared<std::vector<std::string>>();
    // May be unset, so it is tested before each call. It runs after the line is written, so the
    // report is kept even if the action destroys or deactivates the object.
    std::function<void(const Contact&)> OnEnter; ///< Extra action on collision or trigger enter.

    void OnCollisionEnter(const Contact& c) override
    {
        Note("CollisionEnter", c);
        if (OnEnter)
            OnEnter(c);
    }
    void OnCollisionStay(const Contact& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const Contact& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter(const Contact& c) override
    {
        Note("TriggerEnter", c);
        if (OnEnter)
            OnEnter(c);
    }
    void OnTriggerStay(const Contact& c) override { Note("TriggerStay", c); }

    int Count(const std::string& kind, const std::string& other = "") const { return CountIn(*Lines, kind, other); }

    // Static, so a test can count in a saved list once the journal itself is gone. Both filters
    // are substring searches over the whole line, receiver's name included, and a line counts once
    // however often the text occurs in it. An empty filter matches any line.
    static int CountIn(const std::vector<std::string>& lines, const std::string& kind, const std::string& other)
    {
        int n = 0;
        for (const std::string& line : lines) {
            n += line.find(kind) != std::string::npos && line.find(other) != std::string::npos ? 1 : 0;
        }
        return n;
    }

private:
    // The receiver is the journal's own object, the rest comes from the contact: a rider landing
    // on the ground gives "Rider CollisionEnter Snow/Ground".
    void Note(const char* kind, const Contact& c)
    {
        Lines->push_back(GetGameObject().Name() + " " + kind + " " + c.OtherName() + "/" + c.OtherTag());
    }
};

class PhysicsComponents : public ::testing::Test {
protected:
    // Runs after both members are built, so the physics system already exists when the first
    // component is added to this world.
    PhysicsComponents() { world.MakeCurrent(); }

    // Each frame advances by 0.02 s, which the tests count as one physics step. Another length
    // would upset their exact report counts.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            world.Frame(0.02);
        }
    }

    GameObject& Ground(const char* tag = "Ground")
    {
        GameObject& ground = world.CreateGameObject("Snow");
        ground.SetTag(tag);
        // The slab is 1 m thick and centred at -0.5, which puts its surface at y = 0. The heights
        // used by the tests rely on this.
        ground.GetTransform().SetPosition(Vec3(0.0f, -0.5f, 0.0f));
        ground.AddComponent<BoxCollider>().SetSize(Vec3(100.0f, 1.0f, 100.0f));
        return ground;
    }

    /// A body object with a solid board on a child and a trigger on the root.
    GameObject& RiderAt(const Vec3& position)
    {
        GameObject& rider = world.CreateGameObject("Rider");
        rider.SetTag("Player");
        rider.GetTransform().SetPosition(position);
        // With rotation frozen the rider stays upright, so the offsets of the trigger and the
        // board remain heights above its origin.
        rider.AddComponent<Rigidbody>().SetConstraints(FreezeRotation);
        auto& sensor = rider.AddComponent<SphereCollider>();
        sensor.SetRadius(0.3f);
        // The lowest point of the trigger is 0.6 - 0.3 = 0.3 above the rider's origin, clear of
        // the snow while the rider stands on it.
        sensor.SetCenter(Vec3(0.0f, 0.6f, 0.0f));
        sensor.SetTrigger(true);
        // The board gets no Rigidbody of its own, so its collider joins the rider's body. It gets
        // no tag either, which is why tests look for "Board/".
        GameObject& board = world.CreateGameObject("Board", &rider.GetTransform());
        board.AddComponent<BoxCollider>().SetSize(Vec3(0.4f, 0.1f, 1.2f));
        // Half of its 0.1 height is 0.05, so the underside is level with the rider's origin and a
        // rider at rest sits at y = 0.
        board.GetTransform().SetLocalPosition(Vec3(0.0f, 0.05f, 0.0f));
        return rider;
    }

    // Must come before the physics system, which holds on to it: members are destroyed in reverse
    // order, so the system goes first.
    Core::World world;
    PhysicsSystem physics{world};
};

TEST_F(PhysicsComponents, BodyMovesItsObjectAndAMovedObjectTeleportsTheBody)
{
    GameObject& box = world.CreateGameObject("Box");
    box.GetTransform().SetPosition(Vec3(0.0f, 10.0f, 0.0f));
    auto& rb = box.AddComponent<Rigidbody>();
    box.AddComponent<BoxCollider>();
    Frames(10);
    EXPECT_LT(box.GetTransform().Position().y, 10.0f);
    EXPECT_EQ(box.GetTransform().Position(), rb.Position()) << "no interpolation: the object is where the body is";

    box.GetTransform().SetPosition(Vec3(5.0f, 20.0f, 0.0f));
    // Clears the speed gathered in ten frames of falling, which would otherwise go on after the
    // move and spoil the height check.
    rb.SetVelocity(Vec3(0.0f));
    Frames(1);
    // The moved object has to win over the body's own pose; if the body wrote its pose back first,
    // x would return to 0.
    EXPECT_NEAR(rb.Position().x, 5.0f, 1e-5f);
    // A single step of falling from rest costs only a few millimetres.
    EXPECT_GT(rb.Position().y, 19.9f);
}

TEST_F(PhysicsComponents, ChildCollidersBelongToTheBodyAndReportToItsObjectOnly)
{
    Ground();
    GameObject& rider = RiderAt(Vec3(0.0f, 0.3f, 0.0f));
    auto& riderLog = rider.AddComponent<Journal>();
    riderLog.SetEnabled(false); // reports reach disabled components too
    // RiderAt creates just one child, so child 0 is the board.
    GameObject& board = *rider.GetTransform().GetChild(0).GetGameObject().GetHandle().Get();
    auto& boardLog = board.AddComponent<Journal>();
    Frames(30);
    EXPECT_EQ(riderLog.Count("CollisionEnter", "Snow/Ground"), 1) << "the board landed";
    // A fall of 0.3 m takes about 0.25 s, or 13 frames, which leaves some 17 of the 30 for stay
    // reports.
    EXPECT_GT(riderLog.Count("CollisionStay", "Snow/Ground"), 10);
    EXPECT_TRUE(boardLog.Lines->empty()) << "a child collider's reports go to its body's object";
    EXPECT_NEAR(rider.GetTransform().Position().y, 0.0f, 0.02f) << "the child's box holds the body up";
    EXPECT_EQ(board.GetComponent<BoxCollider>()->AttachedRigidbody(), rider.GetComponent<Rigidbody>());
}

TEST_F(PhysicsComponents, AChildColliderTurnedEveryFrameFollowsWithoutNewContacts)
{
    Ground();
    GameObject& rider = RiderAt(Vec3(0.0f, 0.05f, 0.0f));
    auto& log = rider.AddComponent<Journal>();
    Core::Transform& board = rider.GetTransform().GetChild(0);
    // The board starts 0.05 above the snow and lands after about five frames, so the contact is
    // settled before the turning begins.
    Frames(10);
    ASSERT_EQ(log.Count("CollisionEnter"), 1);
    // 45 frames of 2 degrees add up to a quarter turn.
    for (int i = 1; i <= 45; ++i) {
        board.SetLocalRotation(Math::AngleAxis(2.0f * static_cast<float>(i), Vec3(0.0f, 1.0f, 0.0f)));
        Frames(1);
    }
    // If turning the child rebuilt its collider, the contact would end and begin again, and these
    // counts would rise.
    EXPECT_EQ(log.Count("CollisionEnter"), 1);
    EXPECT_EQ(log.Count("CollisionExit"), 0);
    const PhysicsCollider& shape = *board.GetComponent<BoxCollider>()->Shape();
    EXPECT_NEAR(Math::EulerAngles(shape.LocalPose().Rotation).y, 90.0f, 0.01f) << "the part turned with its object";
    // The ray runs at height 0.05, through the middle of the 0.1 high board and below the rider's
    // trigger.
    const auto hit = physics.RayCast(Vec3(2.0f, 0.05f, 0.0f), Vec3(-1.0f, 0.0f, 0.0f), 5.0f, c_allLayers);
    ASSERT_TRUE(hit.has_value());
    // After the quarter turn the half length of 0.6 faces the ray. An unturned board would show
    // its half width of 0.2 and give 1.8.
    EXPECT_NEAR(hit->Distance, 2.0f - 0.6f, 0.01f) << "the board now lies across X";
}

TEST_F(PhysicsComponents, StaticTriggerHearsBothRiderCollidersEnterInOneStep)
{
    GameObject& coin = world.CreateGameObject("Coin");
    coin.SetTag("Coin");
    coin.GetTransform().SetPosition(Vec3(0.0f, 0.0f, 5.0f));
    coin.AddComponent<BoxCollider>().SetTrigger(true);
    // The coin covers z from 3.5 to 6.5, so the rider at z = 0 starts clear of it and the teleport
    // brings both its colliders in together.
    coin.GetComponent<BoxCollider>()->SetSize(Vec3(3.0f));
    auto& coinLog = coin.AddComponent<Journal>();
    // A second owner of the list: the coin and its journal are destroyed below, and coinLog must
    // not be used after that.
    const auto coinLines = coinLog.Lines;
    GameObject& rider = RiderAt(Vec3(0.0f, 0.0f, 0.0f));
    auto& riderLog = rider.AddComponent<Journal>();
    // There is no ground here, and a kinematic rider does not fall. It also shows that a kinematic
    // body still sets off a static trigger.
    rider.GetComponent<Rigidbody>()->SetKinematic(true);
    Frames(2);
    rider.GetComponent<Rigidbody>()->SetPosition(Vec3(0.0f, 0.0f, 5.0f));
    // Destroying the coin in its first callback leaves it alive for the rest of the step.
    coinLog.OnEnter = [&](const Contact&) { world.Destroy(coin); };
    Frames(1);
    EXPECT_EQ(Journal::CountIn(*coinLines, "TriggerEnter", "Rider/Player"), 1) << "the rider's trigger";
    EXPECT_EQ(Journal::CountIn(*coinLines, "TriggerEnter", "Board/"), 1) << "the board";
    // The coin was marked for destruction before these were delivered, so the count of 2 shows
    // that the rest of the step still went out.
    EXPECT_EQ(riderLog.Count("TriggerEnter", "Coin/Coin"), 2) << "one per rider collider, exactly";
    Frames(2);
    EXPECT_EQ(riderLog.Count("TriggerStay"), 0) << "the coin is gone";
}

TEST_F(PhysicsComponents, DeactivatingEndsNothingAndReactivatingBeginsAfresh)
{
    Ground();
    GameObject& rider = RiderAt(Vec3(0.0f, 0.05f, 0.0f));
    auto& log = rider.AddComponent<Journal>();
    Frames(10);
    ASSERT_EQ(log.Count("CollisionEnter"), 1);
    rider.SetActive(false);
    // Empties the list so that the counts below cover only what follows the deactivation.
    log.Lines->clear();
    Frames(5);
    // The contact disappears without an exit report, so a listener cannot rely on each enter being
    // followed by an exit.
    EXPECT_TRUE(log.Lines->empty());
    rider.SetActive(true);
    Frames(3);
    EXPECT_EQ(log.Count("CollisionExit"), 0);
    // The rider is still lying on the snow, yet coming back counts as a new contact and is
    // reported as one.
    EXPECT_EQ(log.Count("CollisionEnter", "Snow"), 1);
    EXPECT_EQ(log.Count("TriggerEnter", "Snow"), 0) << "the body trigger stays above the snow";
}

TEST_F(PhysicsComponents, AnObjectDeactivatedDuringTheReportsHearsNoMoreOfThatStep)
{
    GameObject& letter = world.CreateGameObject("Letter");
    letter.GetTransform().SetPosition(Vec3(0.0f, 0.0f, 5.0f));
    auto& volume = letter.AddComponent<SphereCollider>();
    volume.SetRadius(1.5f);
    volume.SetTrigger(true);
    auto& letterLog = letter.AddComponent<Journal>();
    // Unlike destroying, which the coin test shows lasting out the step, deactivating acts at
    // once: the second rider collider and the rider's own reports find the letter hidden and are
    // dropped.
    letterLog.OnEnter = [&](const Contact&) { letter.SetActive(false); };
    // Starts at the centre of the letter's sphere, so both rider colliders overlap it in the very
    // first step.
    GameObject& rider = RiderAt(Vec3(0.0f, 0.0f, 5.0f));
    auto& riderLog = rider.AddComponent<Journal>();
    rider.GetComponent<Rigidbody>()->SetKinematic(true);
    Frames(1);
    EXPECT_EQ(letterLog.Count("TriggerEnter"), 1) << "picked up once although two rider colliders entered";
    EXPECT_EQ(riderLog.Count("TriggerEnter", "Letter"), 0) << "the letter's own callback came first and hid it";
}

TEST_F(PhysicsComponents, ColliderWithoutBodyIsStaticAndFollowsItsObject)
{
    GameObject& wall = world.CreateGameObject("Wall");
    auto& box = wall.AddComponent<BoxCollider>();
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    // Moved after the collider was added, so the static shape has to pick up the new place during
    // the next frame.
    wall.GetTransform().SetPosition(Vec3(0.0f, 0.0f, 8.0f));
    Frames(1);
    const auto hit = physics.RayCast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 20.0f, c_allLayers);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(PhysicsSystem::ObjectOf(*hit->Collider), &wall);
    EXPECT_EQ(PhysicsSystem::ComponentOf(*hit->Collider), &box);
    // The wall is centred at z = 8 and the default box is 1 m wide: 8 - 0.5 = 7.5.
    EXPECT_NEAR(hit->Distance, 7.5f, 1e-4f);

    // Layer changes of the object count too.
    wall.SetLayer(9);
    // The shape takes over the object's new layer during this frame; the two rays then show that a
    // mask without bit 9 misses the wall and one with it hits.
    Frames(1);
    EXPECT_FALSE(physics.RayCast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 20.0f, LayerBit(8)).has_value());
    EXPECT_TRUE(physics.RayCast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 20.0f, LayerBit(9)).has_value());
}

TEST_F(PhysicsComponents, RagdollBonesReportToTheRagdollObject)
{
    GameObject& finish = world.CreateGameObject("FinishLine");
    finish.SetTag("Finish");
    finish.GetTransform().SetPosition(Vec3(0.0f, 0.5f, 2.0f));
    auto& line = finish.AddComponent<BoxCollider>();
    // The trigger covers z from 1.75 to 2.25 and is wide and tall enough to catch a rag-doll that
    // drifts or tumbles.
    line.SetSize(Vec3(10.0f, 3.0f, 0.5f));
    line.SetTrigger(true);
    Ground();

    GameObject& doll = world.CreateGameObject("Ragdoll");
    doll.GetTransform().SetPosition(Vec3(0.0f, 0.1f, 0.0f));
    auto& ragdoll = doll.AddComponent<RagdollBody>();
    auto& log = doll.AddComponent<Journal>();
    // All 12 belong to the rag-doll, since the finish line and the ground have colliders but no
    // Rigidbody. That is also why the count falls to 0 at the end.
    EXPECT_EQ(physics.World().BodyCount(), 12u);
    ragdoll.AddImpulse(Vec3(0.0f, 0.0f, 14.0f));
    Frames(150);
    // A lower limit only, because each bone that enters may bring a report of its own.
    EXPECT_GE(log.Count("TriggerEnter", "FinishLine/Finish"), 1) << "slid over the finish line";
    EXPECT_GT(doll.GetTransform().Position().z, 1.5f) << "the object follows the rag-doll";

    world.Destroy(doll);
    // Destroy takes effect with the frame, so the bodies are counted only after it.
    Frames(1);
    EXPECT_EQ(physics.World().BodyCount(), 0u);
}

TEST_F(PhysicsComponents, CollidersFollowBodiesAddedRemovedAndReparented)
{
    GameObject& crate = world.CreateGameObject("Crate");
    crate.GetTransform().SetPosition(Vec3(0.0f, 5.0f, 0.0f));
    auto& box = crate.AddComponent<BoxCollider>();
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    auto& body = crate.AddComponent<Rigidbody>();
    // No frame has run since the body was added, so the collider must be taken over immediately;
    // the same goes for the lid's change of parent below.
    EXPECT_EQ(box.AttachedRigidbody(), &body) << "a body added later takes the collider";

    GameObject& lid = world.CreateGameObject("Lid");
    // The lid is 0.2 high, so its underside at 5.5 meets the top of the crate.
    lid.GetTransform().SetPosition(Vec3(0.0f, 5.6f, 0.0f));
    auto& lidBox = lid.AddComponent<BoxCollider>();
    lidBox.SetSize(Vec3(1.0f, 0.2f, 1.0f));
    lid.GetTransform().SetParent(&crate.GetTransform());
    EXPECT_EQ(lidBox.AttachedRigidbody(), &body) << "re-parenting under a body joins it";
    EXPECT_EQ(body.Body()->Colliders().size(), 2u);

    // Destroys only the component. The crate, the lid and their colliders live on and lose just
    // the body that carried them.
    world.Destroy(body);
    Frames(1);
    EXPECT_EQ(box.AttachedRigidbody(), nullptr) << "without the body the colliders are static";
    EXPECT_EQ(lidBox.AttachedRigidbody(), nullptr);
    const float y = crate.GetTransform().Position().y;
    Frames(5);
    // Compared exactly: with no body left, nothing moves the crate any more.
    EXPECT_EQ(crate.GetTransform().Position().y, y);
    const auto hit = physics.RayCast(Vec3(0.0f, 10.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f), 20.0f, c_allLayers);
    ASSERT_TRUE(hit.has_value());
    // The ray comes from above and meets the lid's top at 5.7 before the crate's at 5.5, which
    // shows that the lid still has a working shape.
    EXPECT_EQ(PhysicsSystem::ComponentOf(*hit->Collider), &lidBox);
}

TEST_F(PhysicsComponents, InstantiatedCopiesGetTheirOwnBodies)
{
    GameObject& original = RiderAt(Vec3(0.0f, 5.0f, 0.0f));
    // Set to a chosen value so that finding 3 on the copy shows the setting was carried over.
    original.GetComponent<Rigidbody>()->SetMass(3.0f);
    // The quaternion takes w first, so this is the identity. The 10 m gap keeps the two riders
    // from touching.
    GameObject& copy = world.Instantiate(original, Vec3(10.0f, 5.0f, 0.0f), Math::Quat(1, 0, 0, 0));
    auto* body = copy.GetComponent<Rigidbody>();
    // Fatal on failure, because the lines below use the body through this pointer.
    ASSERT_NE(body->Body(), nullptr);
    EXPECT_NE(body->Body(), original.GetComponent<Rigidbody>()->Body());
    EXPECT_EQ(body->Mass(), 3.0f);
    EXPECT_EQ(body->Body()->Colliders().size(), 2u) << "its own trigger and board";
    Frames(5);
    EXPECT_NEAR(copy.GetTransform().Position().x, 10.0f, 1e-4f);
    EXPECT_LT(copy.GetTransform().Position().y, 5.0f);
}

TEST_F(PhysicsComponents, AFailingListenerIsLoggedAndTheOthersStillHear)
{
    struct Thrower : Core::Component, IContactListener {
        void OnCollisionEnter(const Contact&) override { throw std::runtime_error("boom"); }
    };
    Ground();
    GameObject& rider = RiderAt(Vec3(0.0f, 0.05f, 0.0f));
    // Added before the journal, so if reports go out in that order, an exception that ended
    // delivery would leave the journal empty.
    rider.AddComponent<Thrower>();
    auto& log = rider.AddComponent<Journal>();
    // Has to exist before the frames run in order to catch the message they log.
    Core::LogCapture capture;
    Frames(10);
    EXPECT_TRUE(capture.Contains("(physics) contact listener on \"Rider\" failed: boom"));
    EXPECT_EQ(log.Count("CollisionEnter"), 1);
}

TEST_F(PhysicsComponents, ComponentsNeedASystemForTheirWorld)
{
    // No PhysicsSystem is created for this second world, and it is made current so that the
    // component meets that case.
    Core::World other;
    other.MakeCurrent();
    GameObject& object = other.CreateGameObject("Lonely");
    Core::LogCapture capture;
    try {
        object.AddComponent<Rigidbody>();
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("PhysicsSystem"), std::string::npos);
    }
    // The component stays on the object but has no body, so code that uses Body() must be ready
    // for null.
    EXPECT_EQ(object.GetComponent<Rigidbody>()->Body(), nullptr);
    // Restores the fixture's world before the local one is destroyed at the end of the test, so
    // the current world is not a dead one during teardown.
    world.MakeCurrent();
}

} // namespace
} // namespace Engine::Physics

namespace Engine::Physics {
namespace {

TEST(PhysicsTypes, RegisterForSceneFiles)
{
    Core::TypeRegistry types;
    RegisterPhysicsTypes(types);
    // The lookup is asserted, not just expected, because the property checks below use the found
    // types without testing for null again.
    for (const char* name : {"Rigidbody", "BoxCollider", "SphereCollider", "CapsuleCollider"}) {
        ASSERT_NE(types.Find(name), nullptr) << name;
    }
    // These strings must match the registered names exactly; renaming a property there makes the
    // lookup return null and fails the test.
    EXPECT_NE(types.Find("Rigidbody")->FindProperty("isKinematic"), nullptr);
    EXPECT_NE(types.Find("BoxCollider")->FindProperty("isTrigger"), nullptr);
    EXPECT_NE(types.Find("CapsuleCollider")->FindProperty("bounciness"), nullptr);
}

} // namespace
} // namespace Engine::Physics
