// The debug view of PhysicsWorld: collider outlines and contact points as
// coloured line segments, collected through Bullet's debug drawer.
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BulletCallbacks.h"
#include "engine/physics/BulletConvert.h"

#include "engine/physics/BulletWorldParts.h"

namespace Engine::Physics {

using Detail::FromBt;

namespace {

const btVector3 c_bodyColour(1.0f, 0.85f, 0.3f);
const btVector3 c_kinematicColour(0.4f, 0.6f, 1.0f);
const btVector3 c_staticColour(0.6f, 0.6f, 0.6f);
const btVector3 c_triggerColour(0.2f, 1.0f, 0.3f);
const btVector3 c_contactColour(1.0f, 0.2f, 0.2f);
constexpr float c_contactNormalLength = 0.2f;

class LineCollector : public btIDebugDraw {
public:
    explicit LineCollector(std::vector<DebugLine>& out) : _out(out) {}

    void drawLine(const btVector3& from, const btVector3& to, const btVector3& colour) override
    {
        _out.push_back(DebugLine{FromBt(from), FromBt(to), FromBt(colour)});
    }
    void drawContactPoint(const btVector3& point, const btVector3& normal, btScalar, int,
                          const btVector3& colour) override
    {
        drawLine(point, point + normal * c_contactNormalLength, colour);
    }
    void reportErrorWarning(const char*) override {}
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int mode) override { _mode = mode; }
    int getDebugMode() const override { return _mode; }

private:
    std::vector<DebugLine>& _out;
    int _mode = DBG_DrawWireframe;
};

} // namespace

void PhysicsWorld::DrawDebug(std::vector<DebugLine>& out) const
{
    LineCollector drawer(out);
    btDiscreteDynamicsWorld& world = _bullet->world;
    world.setDebugDrawer(&drawer);
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject* object = objects[i];
        const int kind = object->getUserIndex();
        btVector3 colour = c_staticColour;
        if (kind == Detail::c_kindBodyTriggers ||
            (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) {
            colour = c_triggerColour;
        } else if (kind == Detail::c_kindBody) {
            colour = object->isKinematicObject() ? c_kinematicColour : c_bodyColour;
        }
        world.debugDrawObject(object->getWorldTransform(), object->getCollisionShape(), colour);
    }
    const int manifolds = _bullet->dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = _bullet->dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            drawer.drawContactPoint(point.getPositionWorldOnB(), point.m_normalWorldOnB, point.getDistance(),
                                    point.getLifeTime(), c_contactColour);
        }
    }
    world.setDebugDrawer(nullptr);
}

} // namespace Engine::Physics
