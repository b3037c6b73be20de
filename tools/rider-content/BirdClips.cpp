/*
 * Poses are written as tables of Euler angles, turned into animation clips for the bird, and a
 * matching animator graph is written as JSON text. Most poses start from one riding stance, which
 * helpers bend, lean or tuck, and named clips then key those poses over time against the bones of
 * a given model. The graph never sees the clips: both sides build the same clip names from the
 * shared grab and slide lists, so a rename or reorder must be carried through both. The place of a
 * name in its list is also the number the graph compares its parameters with.
 */
#include "tools/rider-content/BirdClips.h"

#include "engine/math/Rotation.h"

#include <map>
#include <sstream>

namespace RiderContent {

using namespace Engine;
using Math::Vec3;

namespace {

/// A key pose: local rotations (Euler degrees) per bone and offsets of the
/// pelvis and the board from their rest places.
struct Pose {
    // Holds the full local angle of a bone, not a change from the stance. A bone with no entry
    // counts as unrotated when the clip is made.
    std::map<std::string, Vec3> Turn;
    // Added to the rest translation of the bone in MakeClip, so zero means the rest place and the
    // numbers stay small whatever the proportions of the model.
    Vec3 Hips{0.0f};
    Vec3 BoardShift{0.0f};

    // Replaces whatever an earlier helper gave the bone on all three axes. Calling it after Add
    // therefore throws the added angles away, and the order in a chain matters. The reference it
    // returns is to this pose, which is what lets calls be chained.
    Pose& R(const std::string& bone, float x, float y, float z)
    {
        Turn[bone] = Vec3(x, y, z);
        return *this;
    }
    // Sums Euler angles axis by axis instead of composing rotations. The bones it is used on here
    // already have an entry from Stance, so the sum starts from the riding pose.
    Pose& Add(const std::string& bone, float x, float y, float z)
    {
        Turn[bone] += Vec3(x, y, z);
        return *this;
    }
};

/// Riding: side-on to the board (facing +X, the right), knees soft, the
/// chest and head turned back towards the nose, wings out for balance.
Pose Stance()
{
    // The yaws are meant to cancel: 70 at the pelvis less 25, 20 and 22 up to the head leaves 3
    // degrees, and the feet take back the same 70. Thigh, shin and foot pitch also add up to zero
    // (18 - 30 + 12), a balance the crouch and the tuck keep. Limbs on the two sides share their
    // pitch and have opposite roll, so edit them in pairs.
    Pose p;
    p.Hips = Vec3(0.0f, -0.05f, 0.0f);
    p.R("Pelvis", 0.0f, 70.0f, 0.0f)
        .R("Belly", 4.0f, -25.0f, 0.0f)
        .R("Chest", 4.0f, -20.0f, 0.0f)
        .R("Head", -4.0f, -22.0f, 0.0f)
        .R("ThighL", 18.0f, 0.0f, -24.0f)
        .R("ShinL", -30.0f, 0.0f, 10.0f)
        .R("FootL", 12.0f, -70.0f, 14.0f)
        .R("ThighR", 18.0f, 0.0f, 24.0f)
        .R("ShinR", -30.0f, 0.0f, -10.0f)
        .R("FootR", 12.0f, -70.0f, -14.0f)
        .R("UpperWingL", 0.0f, 10.0f, 38.0f)
        .R("LowerWingL", 0.0f, 0.0f, -12.0f)
        .R("UpperWingR", 0.0f, -10.0f, -38.0f)
        .R("LowerWingR", 0.0f, 0.0f, 12.0f)
        .R("Tail", -12.0f, 0.0f, 0.0f);
    return p;
}

Pose Crouched(float depth)
{
    // Depth scales changes on top of the stance, so 0 gives the stance itself and 1 the full
    // crouch. The leg pitches again cancel (30 - 45 + 15), which keeps the feet from pitching as
    // the knees bend. At 0.4, as on the rails, the hips drop by 0.036 to -0.086.
    Pose p = Stance();
    p.Hips.y -= 0.09f * depth;
    p.Add("ThighL", 30.0f * depth, 0.0f, 0.0f).Add("ThighR", 30.0f * depth, 0.0f, 0.0f);
    p.Add("ShinL", -45.0f * depth, 0.0f, 0.0f).Add("ShinR", -45.0f * depth, 0.0f, 0.0f);
    p.Add("FootL", 15.0f * depth, 0.0f, 0.0f).Add("FootR", 15.0f * depth, 0.0f, 0.0f);
    p.Add("Belly", 14.0f * depth, 0.0f, 0.0f).Add("Chest", 8.0f * depth, 0.0f, 0.0f);
    p.Add("UpperWingL", 0.0f, 35.0f * depth, -20.0f * depth).Add("UpperWingR", 0.0f, -35.0f * depth, 20.0f * depth);
    return p;
}

/// Leaning into a turn: the whole body tips towards the side of the turn.
Pose Leaning(Pose p, float side)
{
    // The pose came in by value, so a caller can lean one base both ways. Side is -1 for left and
    // 1 for right, and larger values tip further: 1.6 rolls the pelvis by -19.2 degrees and moves
    // the hips 0.08.
    p.Add("Pelvis", 0.0f, 0.0f, -12.0f * side).Add("Belly", 0.0f, 0.0f, -6.0f * side);
    p.Add("Head", 0.0f, -12.0f * side, 6.0f * side);
    // The wings look just at the sign of side, not its size. From the stance, a right lean gives
    // rolls of 13 on the left wing and -58 on the right; a left lean gives 58 and -13, the mirror
    // image.
    p.Add("UpperWingL", 0.0f, 0.0f, side > 0 ? -25.0f : 20.0f).Add("UpperWingR", 0.0f, 0.0f, side > 0 ? -20.0f : 25.0f);
    p.Hips.x += 0.05f * side;
    return p;
}

/// Feet and board pulled up under the body, as in every jump.
Pose Tucked(float amount)
{
    Pose p = Stance();
    // The board rises much more than the hips, so at full amount the gap between them closes by
    // 0.12 and the legs must fold to fit. The leg pitches below cancel once more (55 - 85 + 30).
    // This is the one helper that moves the board, so clips without a tucked key get no board
    // translation.
    p.BoardShift.y = 0.14f * amount;
    p.Hips.y += 0.02f * amount;
    p.Add("ThighL", 55.0f * amount, 0.0f, 0.0f).Add("ThighR", 55.0f * amount, 0.0f, 0.0f);
    p.Add("ShinL", -85.0f * amount, 0.0f, 0.0f).Add("ShinR", -85.0f * amount, 0.0f, 0.0f);
    p.Add("FootL", 30.0f * amount, 0.0f, 0.0f).Add("FootR", 30.0f * amount, 0.0f, 0.0f);
    return p;
}

/// A wing reaching down to the board: towards the nose (+1) or tail (-1).
Pose Reach(Pose p, const std::string& side, float along, float toes)
{
    // The side is also the ending of the bone names, so it has to be "L" or "R". The sign mirrors
    // yaw and roll but leaves pitch alone: with along 1 and toes 0.5 the left upper wing gets
    // (12.5, 35, 70) and the right one (12.5, -35, -70). Both wing bones are replaced, so nothing
    // of the stance's wings is left on that side.
    const float s = side == "L" ? -1.0f : 1.0f;
    p.R("UpperWing" + side, 25.0f * toes, s * -35.0f * along, s * -70.0f);
    p.R("LowerWing" + side, 0.0f, s * -20.0f * along, s * -25.0f);
    return p;
}

std::vector<std::string> BoneNames(const Anim::ModelData& model)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < model.Nodes.BoneCount(); ++i)
        names.push_back(model.Nodes.Name(i));
    return names;
}

Anim::Clip MakeClip(const Anim::ModelData& model, const std::string& name,
                    const std::vector<std::pair<float, Pose>>& keys,
                    Anim::Interpolation mode = Anim::Interpolation::Linear)
{
    Anim::Clip clip;
    clip.Name = name;
    // Collects the union of the bones turned in any key, so that each track gets one value per key
    // even where some poses leave the bone out. The map also keeps the tracks in name order, which
    // makes the result the same on every run.
    std::map<std::string, bool> used;
    bool hips = false;
    bool board = false;
    for (const auto& [time, pose] : keys) {
        for (const auto& [bone, euler] : pose.Turn)
            used[bone] = true;
        // One key with an offset is enough to need the track; a clip whose offsets are all zero
        // leaves the translation out.
        hips = hips || pose.Hips != Vec3(0.0f);
        board = board || pose.BoardShift != Vec3(0.0f);
    }
    for (const auto& [bone, flag] : used) {
        (void)flag;
        Anim::BoneTrack track;
        track.Bone = model.Nodes.Find(bone);
        track.Rotation.Mode = mode;
        for (const auto& [time, pose] : keys) {
            const auto it = pose.Turn.find(bone);
            track.Rotation.Times.push_back(time);
            // A missing entry becomes zero rotation, not a skipped key. In a grab the first pose
            // says nothing of the board, so for Melon its roll runs from 0 at time 0 to -12 at
            // 0.15 and stays there until 0.9.
            track.Rotation.Values.push_back(Math::Euler(it == pose.Turn.end() ? Vec3(0.0f) : it->second));
        }
        clip.Tracks.push_back(std::move(track));
    }
    // Adds translation keys for one bone, with the pose field to read passed as a member pointer.
    // The bone must exist in the model, since its index is used to look up the rest pose.
    auto shift = [&](const char* bone, auto member) {
        const int index = model.Nodes.Find(bone);
        Anim::BoneTrack* track = nullptr;
        // Reuses the rotation track if the bone has one, so a bone never ends up with two tracks
        // in a clip. The pelvis is always found here; the board is found in the grabs, which tilt
        // it, but not in a plain tuck.
        for (Anim::BoneTrack& t : clip.Tracks)
            if (t.Bone == index)
                track = &t;
        if (track == nullptr) {
            clip.Tracks.push_back({index, {}, {}, {}});
            // Taken after the push, because growing the vector can move its elements and leave
            // older pointers dangling.
            track = &clip.Tracks.back();
        }
        track->Translation.Mode = mode;
        const Vec3 rest = model.Nodes.RestPose()[static_cast<std::size_t>(index)].Translation;
        for (const auto& [time, pose] : keys) {
            track->Translation.Times.push_back(time);
            track->Translation.Values.push_back(rest + pose.*member);
        }
    };
    if (hips)
        shift("Pelvis", &Pose::Hips);
    if (board)
        shift("Board", &Pose::BoardShift);
    clip.UpdateDuration();
    return clip;
}

/// A held pose (two equal keys, so it has a length to play).
Anim::Clip Held(const Anim::ModelData& model, const std::string& name, const Pose& pose, float length = 1.0f)
{
    return MakeClip(model, name, {{0.0f, pose}, {length, pose}});
}

} // namespace

// The order is a contract: the position is the value SpecialTrick is compared with, counting from
// 0, and the grab table in BuildBirdClips is read by the same index. Insert or move a name and the
// table, the two special cases there and whoever sets the parameter must follow.
const std::vector<std::string>& GrabNames()
{
    static const std::vector<std::string> names = {"Method", "Melon",     "Mute",     "NoiseGrab", "SeatBelt",
                                                   "Indy",   "TheRocket", "Squirrel", "TailGrab",  "Crail"};
    return names;
}

// The order picks the case in the rail switch of BuildBirdClips. The graph compares RailsSlideType
// with the position plus one, so Slide5050 is 1 and SlideTail is 5, unlike the grabs, which count
// from 0.
const std::vector<std::string>& SlideNames()
{
    static const std::vector<std::string> names = {"Slide5050", "SlideNoise", "SlideBoard", "SlideLip", "SlideTail"};
    return names;
}

std::vector<Anim::Clip> BuildBirdClips(const Anim::ModelData& model)
{
    (void)BoneNames;
    std::vector<Anim::Clip> clips;
    // Menus and story slides: standing on the board, looking round, a wing twitch.
    Pose idle = Stance();
    // Undoes the side-on part of the stance: pelvis, belly and chest go back to zero yaw and the
    // feet lose their counter-turn with them. Leaving out either half would twist the legs.
    idle.Hips = Vec3(0.0f, -0.02f, 0.0f);
    idle.R("Pelvis", 0.0f, 0.0f, 0.0f).R("Belly", 0.0f, 0.0f, 0.0f).R("Chest", 0.0f, 0.0f, 0.0f);
    idle.R("ThighL", 4.0f, 0.0f, -4.0f)
        .R("ThighR", 4.0f, 0.0f, 4.0f)
        .R("ShinL", -8.0f, 0.0f, 4.0f)
        .R("ShinR", -8.0f, 0.0f, -4.0f);
    idle.R("FootL", 4.0f, 0.0f, 0.0f).R("FootR", 4.0f, 0.0f, 0.0f);
    idle.R("UpperWingL", 0.0f, 0.0f, 70.0f).R("UpperWingR", 0.0f, 0.0f, -70.0f);
    idle.R("LowerWingL", 0.0f, 0.0f, 10.0f).R("LowerWingR", 0.0f, 0.0f, -10.0f);
    Pose look = idle;
    look.R("Head", 6.0f, 25.0f, 6.0f);
    look.Hips.y -= 0.015f;
    Pose twitch = idle;
    twitch.R("Head", -4.0f, -20.0f, -4.0f).R("UpperWingR", 0.0f, 0.0f, -45.0f);
    // Ends on the pose it starts with, as do Ride, Fall and WingsFly, so a repeat shows no jump.
    // Keep the first and last keys equal when changing them.
    clips.push_back(MakeClip(model, "Idle", {{0.0f, idle}, {0.8f, look}, {1.6f, idle}, {2.2f, twitch}, {2.8f, idle}}));

    Pose ride = Stance();
    Pose bob = ride;
    bob.Hips.y -= 0.015f;
    bob.Add("UpperWingL", 0.0f, 0.0f, -6.0f).Add("UpperWingR", 0.0f, 0.0f, 6.0f);
    clips.push_back(MakeClip(model, "Ride", {{0.0f, ride}, {0.5f, bob}, {1.0f, ride}}));
    clips.push_back(Held(model, "TurnLeft", Leaning(Stance(), -1.0f)));
    clips.push_back(Held(model, "TurnRight", Leaning(Stance(), 1.0f)));
    clips.push_back(Held(model, "Crouch", Crouched(1.0f)));

    // Braking: sitting back on the heels, wings thrown forward.
    Pose brake = Crouched(0.6f);
    // Belly pitch comes to 4 + 8.4 - 14 = -1.6 degrees, which cancels the forward bend the crouch
    // brought and sits the bird upright.
    brake.Add("Pelvis", 0.0f, 0.0f, 16.0f).Add("Belly", -14.0f, 0.0f, 8.0f);
    brake.R("UpperWingL", 0.0f, 60.0f, 20.0f).R("UpperWingR", 0.0f, -60.0f, -20.0f);
    brake.Hips.x -= 0.05f;
    clips.push_back(Held(model, "Brake", brake));
    clips.push_back(MakeClip(model, "BrakeEnd", {{0.0f, brake}, {0.45f, Stance()}}));

    // Air: a tuck for the jump, then wings out; falling flails.
    Pose jump = Tucked(0.7f);
    jump.R("UpperWingL", 0.0f, 0.0f, 5.0f).R("UpperWingR", 0.0f, 0.0f, -5.0f);
    // The first key is a crouch with the board at rest, so the push-off is visible before the
    // board comes up to 0.098 at 0.25. The tuck is then held to the end, where the graph moves on
    // to WingsFly if the jump lasts.
    clips.push_back(MakeClip(model, "Jump", {{0.0f, Crouched(0.8f)}, {0.25f, jump}, {0.5f, jump}}));
    Pose fallA = Stance();
    fallA.R("UpperWingL", 0.0f, 0.0f, -40.0f).R("UpperWingR", 0.0f, 0.0f, 40.0f);
    fallA.R("ThighL", -20.0f, 0.0f, -30.0f).R("ThighR", 30.0f, 0.0f, 30.0f).R("Head", -25.0f, 0.0f, 0.0f);
    Pose fallB = fallA;
    fallB.R("UpperWingL", 0.0f, 0.0f, 10.0f).R("UpperWingR", 0.0f, 0.0f, -10.0f);
    fallB.R("ThighL", 30.0f, 0.0f, -30.0f).R("ThighR", -20.0f, 0.0f, 30.0f);
    clips.push_back(MakeClip(model, "Fall", {{0.0f, fallA}, {0.2f, fallB}, {0.4f, fallA}}));

    // Flapping: big wing beats, the tail fanned.
    Pose up = Tucked(0.4f);
    up.R("UpperWingL", 0.0f, 0.0f, -55.0f)
        .R("UpperWingR", 0.0f, 0.0f, 55.0f)
        .R("LowerWingL", 0.0f, 0.0f, 25.0f)
        .R("LowerWingR", 0.0f, 0.0f, -25.0f);
    Pose down = Tucked(0.4f);
    down.R("UpperWingL", 0.0f, 0.0f, 50.0f)
        .R("UpperWingR", 0.0f, 0.0f, -50.0f)
        .R("LowerWingL", 0.0f, 0.0f, -20.0f)
        .R("LowerWingR", 0.0f, 0.0f, 20.0f);
    clips.push_back(MakeClip(model, "WingsFly", {{0.0f, up}, {0.18f, down}, {0.36f, up}}));

    // Grabs, each with its own reach (which wing, nose or tail, toe or heel
    // edge) and board tilt. "L" is the back wing in this stance, "R" the front.
    struct Grab {
        const char* Wing;
        float Along; ///< +1 towards the nose, -1 the tail.
        float Toes;  ///< +1 toe edge, -1 heel edge.
        Vec3 Board;  ///< Board tilt, Euler degrees.
    };
    // Rows stand in the order of GrabNames and there must be at least as many of them, since the
    // loop below runs to the length of that list without checking the table.
    const Grab grabs[] = {
        {"L", 0.0f, -1.0f, {0.0f, 0.0f, -25.0f}}, // Method: heel edge, board flung behind
        {"R", 0.2f, -1.0f, {0.0f, 0.0f, -12.0f}}, // Melon: front wing, heel edge
        {"R", 0.2f, 1.0f, {0.0f, 0.0f, 14.0f}},   // Mute: front wing, toe edge
        {"R", 1.0f, 0.0f, {-22.0f, 0.0f, 0.0f}},  // NoiseGrab: the nose, board tipped up
        {"R", -0.9f, 0.0f, {12.0f, 0.0f, 0.0f}},  // SeatBelt: across to the tail
        {"L", 0.1f, 1.0f, {0.0f, 0.0f, 12.0f}},   // Indy: back wing, toes
        {"R", 1.0f, 0.5f, {-35.0f, 0.0f, 0.0f}},  // TheRocket: both wings to the nose, board upright
        {"L", -0.2f, 0.0f, {0.0f, 0.0f, 0.0f}},   // Squirrel: a low crouched tuck
        {"L", -1.0f, 0.0f, {20.0f, 0.0f, 0.0f}},  // TailGrab: tail down
        {"L", 0.9f, 1.0f, {-12.0f, 0.0f, 18.0f}}, // Crail: back wing to the nose, toe edge
    };
    for (std::size_t g = 0; g < GrabNames().size(); ++g) {
        Pose p = Reach(Tucked(1.0f), grabs[g].Wing, grabs[g].Along, grabs[g].Toes);
        p.R("Board", grabs[g].Board.x, grabs[g].Board.y, grabs[g].Board.z);
        p.Add("Belly", 18.0f, 0.0f, 0.0f).Add("Chest", 10.0f, 0.0f, 0.0f).Add("Head", 15.0f, 0.0f, 0.0f);
        // The table has one wing per row, so index 6, TheRocket, adds the left wing here. Reach
        // touches just that wing and keeps the right one set above.
        if (g == 6)
            p = Reach(p, "L", 1.0f, 0.5f);
        // Index 7, Squirrel, replaces both upper wings after the reach; the lower wings keep what
        // they had.
        if (g == 7) {
            p.Hips.y -= 0.05f;
            p.R("UpperWingL", 30.0f, 0.0f, -75.0f).R("UpperWingR", 30.0f, 0.0f, 75.0f);
        }
        const std::string name = "Grab_" + GrabNames()[g];
        Pose into = Tucked(0.6f);
        // Starts from a looser tuck without a reach, so the wing is seen going to the board in
        // 0.15, then holds. The graph plays it without looping, since a repeat would let go and
        // grab again.
        clips.push_back(MakeClip(model, name, {{0.0f, into}, {0.15f, p}, {0.9f, p}}));
    }

    // Spinning and flipping: wings hugged in; the spin leans with its direction.
    Pose spin = Tucked(0.8f);
    spin.R("UpperWingL", 0.0f, 20.0f, 75.0f).R("UpperWingR", 0.0f, -20.0f, -75.0f).R("Head", 0.0f, -40.0f, 0.0f);
    Pose spinLeft = spin;
    spinLeft.Add("Chest", 0.0f, -30.0f, 0.0f).Add("Head", 0.0f, -30.0f, 0.0f);
    Pose spinRight = spin;
    // The head gets 60 here against -30 on the left because the shared pose already turns it by
    // -40. The results are 20 and -70, while the chest ends at 10 and -50.
    spinRight.Add("Chest", 0.0f, 30.0f, 0.0f).Add("Head", 0.0f, 60.0f, 0.0f);
    Pose flip = Tucked(1.0f);
    flip.Add("Belly", 30.0f, 0.0f, 0.0f).Add("Chest", 20.0f, 0.0f, 0.0f).Add("Head", 25.0f, 0.0f, 0.0f);
    flip.R("UpperWingL", 40.0f, 0.0f, 60.0f).R("UpperWingR", 40.0f, 0.0f, -60.0f);
    clips.push_back(Held(model, "SpinLeft", spinLeft));
    clips.push_back(Held(model, "SpinRight", spinRight));
    clips.push_back(Held(model, "Flip", flip));

    // Rail slides: five ways to ride the rail, front side and back side, each
    // leaning left, balanced and right for the balance blend.
    for (std::size_t s = 0; s < SlideNames().size(); ++s)
        for (const bool front : {true, false}) {
            Pose base = Crouched(0.4f);
            // Flips the board and pelvis yaw between the two sides of the rail for SlideBoard and
            // SlideLip, which are opposites of each other. With the extra 25 for the back side
            // below, pelvis yaw is 90 and 75 for SlideBoard front and back, and 50 and 115 for
            // SlideLip.
            const float f = front ? 1.0f : -1.0f;
            switch (s) {
            case 0:
                base.R("Board", 0.0f, 90.0f, 0.0f);
                break; // 50-50 across the rail
            case 1:
                base.R("Board", -18.0f, 0.0f, 0.0f);
                base.Hips.z += 0.08f;
                break; // on the nose
            case 2:
                base.R("Board", 0.0f, 90.0f * f, 0.0f);
                base.Add("Pelvis", 0.0f, 20.0f * f, 0.0f);
                break;
            case 3:
                base.R("Board", 0.0f, -90.0f * f, 0.0f);
                base.Add("Pelvis", 0.0f, -20.0f * f, 0.0f);
                break;
            case 4:
                base.R("Board", 18.0f, 0.0f, 0.0f);
                base.Hips.z -= 0.08f;
                break; // on the tail
            }
            base.Add("Head", 0.0f, front ? 0.0f : 60.0f, 0.0f);
            base.Add("Pelvis", 0.0f, front ? 0.0f : 25.0f, 0.0f);
            const std::string name = "Rail_" + SlideNames()[s] + (front ? "_Front" : "_Back");
            clips.push_back(Held(model, name, base));
            // The suffixes _L and _R are the names the graph blends at -1 and 1 of RailsBalancer,
            // with the plain clip at 0.
            clips.push_back(Held(model, name + "_L", Leaning(base, -1.6f)));
            clips.push_back(Held(model, name + "_R", Leaning(base, 1.6f)));
        }

    // Switch run: a little hop that swings the body round to face the other
    // way; at its end the mirror takes over and the bird rides the other stance.
    Pose hop = Tucked(0.6f);
    hop.Add("Pelvis", 0.0f, -70.0f, 0.0f);
    Pose round = Stance();
    round.R("Pelvis", 0.0f, -70.0f, 0.0f);
    // Pelvis yaw runs 70, 0, -70 over the three keys. The middle key subtracts 70 from the stance
    // while the last one sets -70 outright, so the two equal numbers mean different things.
    clips.push_back(MakeClip(model, "SwitchRun", {{0.0f, Stance()}, {0.3f, hop}, {0.6f, round}}));
    return clips;
}

std::string BuildRiderGraph()
{
    std::ostringstream o;
    // Writes the threshold as a bare number, so it must be valid JSON number text; without one the
    // field is left out. Names are not escaped, here or in the lambdas below, so they must not
    // contain quotes or backslashes.
    auto cond = [](const std::string& p, const char* mode, const char* threshold = nullptr) {
        std::string s = "{ \"parameter\": \"" + p + "\", \"mode\": \"" + mode + "\"";
        if (threshold)
            s += std::string(", \"threshold\": ") + threshold;
        return s + " }";
    };
    std::vector<std::string> states;
    std::vector<std::string> transitions;
    auto state = [&](const std::string& json) { states.push_back(json); };
    // States and transitions are gathered as finished JSON objects and joined at the end, which
    // keeps the comma handling in one place. A negative exit time means none and is not written,
    // nor is an empty condition list.
    auto go = [&](const std::string& from, const std::string& to, float duration,
                  const std::vector<std::string>& conditions, float exitTime = -1.0f) {
        std::ostringstream t;
        t << "{ \"from\": \"" << from << "\", \"to\": \"" << to << "\", \"duration\": " << duration;
        if (exitTime >= 0.0f)
            t << ", \"exitTime\": " << exitTime;
        if (!conditions.empty()) {
            t << ", \"conditions\": [";
            for (std::size_t i = 0; i < conditions.size(); ++i)
                t << (i ? ", " : "") << conditions[i];
            t << "]";
        }
        t << " }";
        transitions.push_back(t.str());
    };
    state("{ \"name\": \"Idle\", \"clip\": \"Idle\" }");
    state("{ \"name\": \"Ride\", \"blendParameter\": \"Turn\", \"blend\": [{ \"clip\": \"TurnLeft\", \"threshold\": -1 "
          "}, { \"clip\": \"Ride\", \"threshold\": 0 }, { \"clip\": \"TurnRight\", \"threshold\": 1 }] }");
    state("{ \"name\": \"Crouch\", \"clip\": \"Crouch\" }");
    state("{ \"name\": \"Brake\", \"clip\": \"Brake\" }");
    state("{ \"name\": \"BrakeEnd\", \"clip\": \"BrakeEnd\", \"loop\": false, \"behaviours\": "
          "[\"BrakeEndStateBehavior\"] }");
    state("{ \"name\": \"Jump\", \"clip\": \"Jump\", \"loop\": false }");
    state("{ \"name\": \"WingsFly\", \"clip\": \"WingsFly\", \"behaviours\": [\"WingsFlyStateBehavior\"] }");
    state("{ \"name\": \"Fall\", \"clip\": \"Fall\" }");
    // A SpinAirTurn of 0 gives the flip, so flips and spins share one state and differ just by
    // this parameter.
    state("{ \"name\": \"AirTrick\", \"blendParameter\": \"SpinAirTurn\", \"blend\": [{ \"clip\": \"SpinLeft\", "
          "\"threshold\": -1 }, { \"clip\": \"Flip\", \"threshold\": 0 }, { \"clip\": \"SpinRight\", \"threshold\": 1 "
          "}] }");
    state("{ \"name\": \"SwitchRun\", \"clip\": \"SwitchRun\", \"loop\": false, \"behaviours\": "
          "[\"SwitchRunBehavior\"] }");
    for (const std::string& g : GrabNames())
        state("{ \"name\": \"Grab_" + g + "\", \"clip\": \"Grab_" + g + "\", \"loop\": false }");
    for (const std::string& s : SlideNames())
        for (const char* side : {"_Front", "_Back"}) {
            const std::string n = "Rail_" + s + side;
            state("{ \"name\": \"" + n + "\", \"blendParameter\": \"RailsBalancer\", \"blend\": [{ \"clip\": \"" + n +
                  "_L\", \"threshold\": -1 }, { \"clip\": \"" + n + "\", \"threshold\": 0 }, { \"clip\": \"" + n +
                  "_R\", \"threshold\": 1 }] }");
        }

    // Any state, most urgent first.
    go("Any", "Fall", 0.2f, {cond("IsFallingDown", "If")});
    // The number text is a temporary, which is fine here because cond copies it into its result
    // before the full expression ends.
    for (std::size_t s = 0; s < SlideNames().size(); ++s)
        for (const bool front : {true, false})
            go("Any", "Rail_" + SlideNames()[s] + (front ? "_Front" : "_Back"), 0.15f,
               {cond("RailsSlideIs", "If"), cond("RailsSlideType", "Equals", std::to_string(s + 1).c_str()),
                cond("RailsSlideIsFromFace", front ? "If" : "IfNot")});
    // These stand ahead of AirTrick, whose two flags can be set at the same time as those of a
    // grab.
    for (std::size_t g = 0; g < GrabNames().size(); ++g)
        go("Any", "Grab_" + GrabNames()[g], 0.12f,
           {cond("Jump", "If"), cond("SpecialTrickStartEnd", "If"),
            cond("SpecialTrick", "Equals", std::to_string(g).c_str())});
    go("Any", "AirTrick", 0.15f, {cond("Jump", "If"), cond("TricksStarted", "If")});

    for (const char* ground : {"Idle", "Ride", "Crouch", "Brake", "BrakeEnd", "SwitchRun"})
        go(ground, "Jump", 0.1f, {cond("Jump", "If")});
    // The switch starts when Mirror, the wanted side, differs from MirrorPose, the side being
    // shown. The conditions used here can't compare two parameters, so the difference is spelled
    // out as two transitions for each starting state.
    go("Idle", "SwitchRun", 0.1f, {cond("Mirror", "If"), cond("MirrorPose", "IfNot")});
    go("Idle", "SwitchRun", 0.1f, {cond("Mirror", "IfNot"), cond("MirrorPose", "If")});
    go("Ride", "SwitchRun", 0.1f, {cond("Mirror", "If"), cond("MirrorPose", "IfNot")});
    go("Ride", "SwitchRun", 0.1f, {cond("Mirror", "IfNot"), cond("MirrorPose", "If")});
    // The exit time lets the hop finish before either way out is taken. The two opposite tests of
    // StartMove cover both cases, so the state can't get stuck.
    go("SwitchRun", "Ride", 0.15f, {cond("StartMove", "If")}, 1.0f);
    go("SwitchRun", "Idle", 0.2f, {cond("StartMove", "IfNot")}, 1.0f);
    go("Idle", "Ride", 0.25f, {cond("StartMove", "If")});
    go("Ride", "Idle", 0.3f, {cond("StartMove", "IfNot")});
    go("Ride", "Brake", 0.15f, {cond("Brake", "If")});
    go("Crouch", "Brake", 0.15f, {cond("Brake", "If")});
    go("Brake", "BrakeEnd", 0.1f, {cond("Brake", "IfNot")});
    go("BrakeEnd", "Ride", 0.15f, {}, 1.0f);
    go("Ride", "Crouch", 0.2f, {cond("Accelerate", "If")});
    go("Crouch", "Ride", 0.2f, {cond("Accelerate", "IfNot")});
    go("Jump", "Ride", 0.1f, {cond("Jump", "IfNot")});
    // Needs no condition: the exit time alone turns a jump that goes on into flapping, while a
    // landing leaves through the transition above.
    go("Jump", "WingsFly", 0.2f, {}, 1.0f);
    go("WingsFly", "Ride", 0.1f, {cond("Jump", "IfNot")});
    go("Fall", "Ride", 0.2f, {cond("IsFallingDown", "IfNot")});
    // Tricks and grabs return to Jump instead of the ground. If the bird has landed meanwhile, the
    // Jump flag is off and Jump passes straight on to Ride.
    go("AirTrick", "Jump", 0.15f, {cond("TricksStarted", "IfNot")});
    for (const std::string& g : GrabNames())
        go("Grab_" + g, "Jump", 0.15f, {cond("SpecialTrickStartEnd", "IfNot")});
    for (const std::string& s : SlideNames())
        for (const char* side : {"_Front", "_Back"}) {
            // Both ways out hold when the bird leaves the rail in the air, so the narrower one is
            // listed first. Without that order a hop off the rail could be taken for riding.
            go("Rail_" + s + side, "Jump", 0.15f, {cond("RailsSlideIs", "IfNot"), cond("Jump", "If")});
            go("Rail_" + s + side, "Ride", 0.15f, {cond("RailsSlideIs", "IfNot")});
        }

    o << "{\n  \"type\": \"AnimatorController\",\n  \"model\": \"models/Bird\",\n  \"defaultState\": \"Idle\",\n"
      << "  \"mirrorParameter\": \"MirrorPose\",\n  \"parameters\": [\n";
    const std::vector<std::pair<const char*, const char*>> parameters = {
        {"StartMove", "Bool"},      {"MoveSpeed", "Float"},
        {"Accelerate", "Bool"},     {"Jump", "Bool"},
        {"IsFallingDown", "Bool"},  {"Turning", "Bool"},
        {"Turn", "Float"},          {"Mirror", "Bool"},
        {"Brake", "Bool"},          {"SpecialTrickStartEnd", "Bool"},
        {"SpecialTrick", "Int"},    {"TricksStarted", "Bool"},
        {"SpinAirTurn", "Float"},   {"RailsSlideType", "Int"},
        {"RailsSlideIs", "Bool"},   {"RailsSlideIsFromFace", "Bool"},
        {"RailsBalancer", "Float"}, {"MirrorPose", "Bool"},
    };
    // SpecialTrick starts at -1 because 0 already means the first grab, Method; -1 matches none of
    // them. The last entry gets no comma, as JSON does not allow a trailing one.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        o << "    { \"name\": \"" << parameters[i].first << "\", \"type\": \"" << parameters[i].second << "\""
          << (std::string(parameters[i].first) == "SpecialTrick" ? ", \"default\": -1" : "") << " }"
          << (i + 1 < parameters.size() ? "," : "") << "\n";
    o << "  ],\n  \"states\": [\n";
    for (std::size_t i = 0; i < states.size(); ++i)
        o << "    " << states[i] << (i + 1 < states.size() ? "," : "") << "\n";
    o << "  ],\n  \"transitions\": [\n";
    for (std::size_t i = 0; i < transitions.size(); ++i)
        o << "    " << transitions[i] << (i + 1 < transitions.size() ? "," : "") << "\n";
    o << "  ]\n}\n";
    return o.str();
}

} // namespace RiderContent
