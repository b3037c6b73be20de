/*
 * Drives the sound manager through real effect and music channels loaded from a JSON template, so
 * a check covers loading, playback and the playlist together. For each test the fixture makes a
 * world and a scratch assets folder and opens the audio device; Make then writes the template,
 * points the resources at that folder and initializes the manager. A ride playlist moves on only
 * when the world runs frames, so the tests of finished tracks pump frames against the real clock.
 * The last test leaves the fixture aside and loads the shipped template instead.
 */
#include "game/services/SoundManager.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "game/model/PlayerModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

namespace Game::Services {
namespace {

namespace fs = std::filesystem;
using Engine::Audio::AudioDevice;
using Engine::Core::LogCapture;
using Engine::Core::Resources;

/// A sound manager made from a template of our own in a scratch assets
/// folder, so the playlist's length and its tracks' lengths are the test's:
/// the tracks are short shipped effects (Click 0.06 s, Coin1 0.5 s ...).
class SoundManagerTest : public ::testing::Test {
protected:
    // The type must be registered before Make, because the template names its component as
    // "SoundManager". The scratch folder carries the test's name, so two tests never share a
    // template path.
    void SetUp() override
    {
        _world.MakeCurrent();
        SoundManager::Register(Engine::Core::TypeRegistry::Main());
        _shipped = Resources::AssetsDir();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _assets = fs::path(GLACEMUT_TEST_OUTPUT_DIR) / "sound" / info->name();
        // fs::copy_file throws when its target exists, so whatever an earlier run left has to go
        // before the copies below.
        fs::remove_all(_assets);
        fs::create_directories(_assets / "audio");
        fs::create_directories(_assets / "Prefabs");
        for (const char* name : {"Click", "Coin1", "Coin2", "AirSpin", "Wind"}) {
            fs::copy_file(fs::path(_shipped) / "audio/sfx" / (std::string(name) + ".wav"),
                          _assets / "audio" / (std::string(name) + ".wav"));
        }
        // A fatal failure here skips the test body, but GoogleTest still calls TearDown, which
        // puts the assets folder back.
        ASSERT_TRUE(AudioDevice::Open());
    }

    // Runs while _world is still alive, since members go only with the fixture: channels may
    // outlive the open device. The shipped folder is restored because the setting is shared by the
    // whole process, and the test of the shipped template relies on it.
    void TearDown() override
    {
        AudioDevice::Close();
        Resources::SetAssetsDir(_shipped);
    }

    /// Writes the template with these ride tracks and creates the manager.
    SoundManager& Make(const std::vector<std::string>& playlist, float music = 0.3f, float sfx = 0.6f)
    {
        // Builds the inside of a JSON list: Click and Coin1 give "audio/Click.wav",
        // "audio/Coin1.wav". An empty playlist adds nothing and leaves a valid empty list.
        std::string tracks;
        for (const auto& track : playlist) {
            tracks += (tracks.empty() ? "\"audio/" : ", \"audio/") + track + ".wav\"";
        }
        // The stream is a temporary, closed at the end of this statement, so the whole file is on
        // disk before the manager reads it. The manager's "ref" values match the "id" of the child
        // objects below, so renaming one means renaming both.
        std::ofstream(_assets / "Prefabs/SoundManager.json") << R"({"objects": [
  {"id": "root", "name": "SoundManager", "components": [{"type": "SoundManager",
    "_srcWind": {"ref": "wind"}, "_srcMove": {"ref": "move"}, "_srcOneShot": {"ref": "shot"},
    "_srcWingsFly": {"ref": "wings"}, "_srcSnowboardBrakeStop": {"ref": "brake"},
    "_srcRailsIdle": {"ref": "rails"}, "_srcMusic": {"ref": "music"},
    "_musicCareer": "audio/Coin2.wav", "_musicLevelResult": "audio/AirSpin.wav",
    "_musicLevelPlaylist": [)" + tracks + R"(],
    "_clips": ["audio/Click.wav", "audio/Coin1.wav"]}]},
  {"id": "wind", "name": "Wind", "parent": "root", "components": [{"type": "EffectChannel", "clip": "audio/Wind.wav", "loop": true}]},
  {"id": "move", "name": "Move", "parent": "root", "components": [{"type": "EffectChannel", "clip": "audio/Wind.wav", "loop": true}]},
  {"id": "shot", "name": "OneShot", "parent": "root", "components": [{"type": "EffectChannel", "oneShotVoices": 4}]},
  {"id": "wings", "name": "WingsFly", "parent": "root", "components": [{"type": "EffectChannel", "clip": "audio/Wind.wav", "loop": true}]},
  {"id": "brake", "name": "SnowboardBrakeStop", "parent": "root", "components": [{"type": "EffectChannel", "clip": "audio/Wind.wav", "loop": true}]},
  {"id": "rails", "name": "RailsIdle", "parent": "root", "components": [{"type": "EffectChannel", "clip": "audio/Wind.wav", "loop": true}]},
  {"id": "music", "name": "Music", "parent": "root", "components": [{"type": "MusicChannel"}]}
]})";
        Resources::UnloadAll(); // the template is read once per path; this one is new
        Resources::SetAssetsDir(_assets.string());
        Model::PlayerModel profile;
        profile.Settings.VolumeMusic = music;
        profile.Settings.VolumeSfx = sfx;
        return SoundManager::Initialize(profile);
    }

    /// Runs frames (the manager's Update) until the condition holds or two seconds pass.
    bool FramesUntil(const std::function<bool()>& condition)
    {
        // The limit is on the real clock, not on world time. Each pass gives the world 1/60 s but
        // sleeps only about 5 ms, so world time may run ahead of the clock.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < end) {
            _world.Frame(1.0 / 60);
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // One more look, for a condition that came true during the last sleep.
        return condition();
    }

    // GoogleTest builds a new fixture for each test, so no test inherits another's world or the
    // objects in it.
    Engine::Core::World _world;
    std::string _shipped;
    fs::path _assets;
};

// A second Initialize with another profile hands back the same manager but does apply that
// profile: the music volume goes from 0.3 to 0.1.
TEST_F(SoundManagerTest, InitializeTakesTheProfileVolumesOnce)
{
    SoundManager& sound = Make({"Click", "Coin1"}, 0.3f, 0.6f);
    EXPECT_EQ(SoundManager::Instance(), &sound);
    EXPECT_FLOAT_EQ(sound.VolumeMusic(), 0.3f);
    EXPECT_FLOAT_EQ(sound.VolumeSfx(), 0.6f);
    // Fatal on a wrong count, as the other tests index this list without a check of their own.
    ASSERT_EQ(sound.SfxSources().size(), 6u);
    for (const auto& channel : sound.SfxSources()) {
        ASSERT_TRUE(channel);
        EXPECT_FLOAT_EQ(channel->Volume(), 0.6f);
    }
    Model::PlayerModel quieter;
    quieter.Settings.VolumeMusic = 0.1f;
    EXPECT_EQ(&SoundManager::Initialize(quieter), &sound); // never re-created
    EXPECT_FLOAT_EQ(sound.VolumeMusic(), 0.1f);
}

// The order is a contract: the tests here reach the channels by index, 0 for the wind, 1 for the
// move, 2 for the one-shots and 3 to 5 for the other loops.
TEST_F(SoundManagerTest, SfxSourcesAreInTheDocumentedOrder)
{
    SoundManager& sound = Make({"Click", "Coin1"});
    std::vector<std::string> names;
    for (const auto& channel : sound.SfxSources()) {
        names.push_back(channel->GetGameObject().Name());
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Wind", "Move", "OneShot", "WingsFly", "SnowboardBrakeStop", "RailsIdle"}));
}

TEST_F(SoundManagerTest, WindStartsQuietWhateverTheSfxVolume)
{
    SoundManager& sound = Make({"Click", "Coin1"});
    // The effects volume reaches all six channels, the wind included. Starting the wind then
    // overrides it on that channel alone, with 0.039 instead of 0.5.
    sound.SetVolumeSfx(0.5f);
    for (const auto& channel : sound.SfxSources()) {
        EXPECT_FLOAT_EQ(channel->Volume(), 0.5f);
    }
    EXPECT_FLOAT_EQ(sound.VolumeSfx(), 0.5f);
    sound.WindPlay(true);
    EXPECT_FLOAT_EQ(sound.SfxSources()[0]->Volume(), 0.039f);
    EXPECT_TRUE(sound.SfxSources()[0]->IsPlaying());
    sound.WindVolumeUpdate(0.8f);
    EXPECT_FLOAT_EQ(sound.SfxSources()[0]->Volume(), 0.8f);
    // Volumes above the range are cut to 1, so 12 gives full volume and no error.
    sound.WindVolumeUpdate(12.0f);
    EXPECT_FLOAT_EQ(sound.SfxSources()[0]->Volume(), 1.0f);
    // Had the second start been handled like the first, the volume would have dropped back to
    // 0.039.
    sound.WindPlay(true); // already blowing: the volume stays
    EXPECT_FLOAT_EQ(sound.SfxSources()[0]->Volume(), 1.0f);
    sound.WindPlay(false);
    EXPECT_FALSE(sound.SfxSources()[0]->IsPlaying());
}

// The starting volume of 0.1 is set only when the loop really starts. A start while it plays
// leaves 0.7 alone; after a stop, the next start sets 0.1 again.
TEST_F(SoundManagerTest, MovePlayOnAPlayingLoopKeepsItsVolume)
{
    SoundManager& sound = Make({"Click", "Coin1"});
    const auto& move = sound.SfxSources()[1];
    sound.MovePlay(true);
    EXPECT_FLOAT_EQ(move->Volume(), 0.1f);
    // The new volume is there at once: no frame runs between this call and the check for 0.7.
    sound.MoveFadeOut(0.7f);
    sound.MovePlay(true);
    EXPECT_FLOAT_EQ(move->Volume(), 0.7f);
    // The lower end is cut too, so -3 gives 0.
    sound.MoveFadeOut(-3.0f);
    EXPECT_FLOAT_EQ(move->Volume(), 0.0f);
    sound.MovePlay(false);
    EXPECT_FALSE(move->IsPlaying());
    sound.MovePlay(true);
    EXPECT_FLOAT_EQ(move->Volume(), 0.1f);
}

TEST_F(SoundManagerTest, LoopsStartAndStopWithoutRestarting)
{
    SoundManager& sound = Make({"Click", "Coin1"});
    // Pairs a start/stop method with the index of the channel it must act on, so one loop body
    // covers three methods.
    struct Case {
        void (SoundManager::*Operation)(bool);
        std::size_t Source;
    };
    // Each method is called with true twice, which shows that the second call is no toggle: the
    // loop must still be playing after it.
    for (const Case& c : {Case{&SoundManager::WingsFlyPlay, 3}, Case{&SoundManager::SnowboardPlayStop, 4},
                          Case{&SoundManager::MoveRailsPlay, 5}}) {
        const auto& channel = sound.SfxSources()[c.Source];
        (sound.*c.Operation)(true);
        EXPECT_TRUE(channel->IsPlaying()) << c.Source;
        (sound.*c.Operation)(true);
        EXPECT_TRUE(channel->IsPlaying()) << c.Source;
        (sound.*c.Operation)(false);
        EXPECT_FALSE(channel->IsPlaying()) << c.Source;
    }
}

TEST_F(SoundManagerTest, SfxPlayOnceFindsTheClipByName)
{
    SoundManager& sound = Make({"Click", "Coin1"});
    const auto& shot = sound.SfxSources()[2];
    LogCapture log;
    sound.SfxPlayOnce(SfxId::None);
    // The template lists only Click and Coin1, so this known id finds nothing. Like None and the
    // number 99, it is passed over without a sound or a log line.
    sound.SfxPlayOnce(SfxId::GoodTrick3); // no clip of that name here
    sound.SfxPlayOnce(static_cast<SfxId>(99));
    EXPECT_EQ(shot->OneShotsPlaying(), 0);
    EXPECT_TRUE(log.Lines().empty());
    sound.SfxPlayOnce(SfxId::Coin1);
    // The static form finds the manager by itself, and its null first argument does not hold the
    // clip back. Coin1 is still sounding, so the two overlap on two of the channel's four voices.
    SoundManager::PlaySfxOnceEx(nullptr, SfxId::Click);
    EXPECT_EQ(shot->OneShotsPlaying(), 2);
}

// The index starts at 0 and a pick never equals the current index, so with three tracks the first
// can only be 1 or 2. The exact set also demands that both turn up within the 40 seeds, and the
// fixed seeds make the outcome repeatable.
TEST_F(SoundManagerTest, FirstRideTrackOfThreeIsNeverTheFirstEntry)
{
    std::set<int> firsts;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // Each pass is a fresh run: a new manager, whose index starts at 0.
        Engine::Math::Random::Shared().Seed(seed);
        SoundManager& sound = Make({"Click", "Coin1", "Coin2"});
        sound.MusicPlayForLevel();
        firsts.insert(sound.MusicLevelIdxCurr());
        // Destroying only takes full effect with the following frame. Without both steps the next
        // Make would get this same manager back, with its index already moved on.
        _world.Destroy(sound.GetGameObject());
        _world.Frame(1.0 / 60);
    }
    EXPECT_EQ(firsts, (std::set<int>{1, 2}));
}

// Starts from index 0, so the very first pick must differ as well. Four tracks over 200 picks
// leave room for each to be heard, which the size of the set confirms.
TEST_F(SoundManagerTest, RideTracksNeverRepeatTwiceInARowAndLogTheirName)
{
    SoundManager& sound = Make({"Click", "Coin1", "Coin2", "AirSpin"});
    LogCapture log;
    std::set<int> seen;
    int previous = sound.MusicLevelIdxCurr();
    for (int i = 0; i < 200; ++i) {
        sound.MusicPlayForLevel();
        EXPECT_NE(sound.MusicLevelIdxCurr(), previous);
        previous = sound.MusicLevelIdxCurr();
        seen.insert(previous);
    }
    EXPECT_EQ(seen.size(), 4u);
    const std::string names[] = {"Click", "Coin1", "Coin2", "AirSpin"};
    // The logged name is the clip's, without folder or extension: index 2 gives "(sound) Playing
    // [2]  Coin2", with two spaces before the name.
    EXPECT_EQ(log.Lines().back(), "(sound) Playing [" + std::to_string(previous) + "]  " + names[previous]);
    // A ride track must not loop, or it would never end and hand over to the next one.
    EXPECT_FALSE(sound.MusicSource()->Loop());
}

TEST_F(SoundManagerTest, FinishedRideTrackIsFollowedByAnother)
{
    SoundManager& sound = Make({"Click", "Coin1"}); // 0.06 s and 0.5 s
    sound.MusicPlayForLevel();
    EXPECT_EQ(sound.MusicLevelIdxCurr(), 1); // two tracks: the first pick is the other one
    // With two tracks and no repeats the order is forced: 1, 0, 1. The index is looked at after
    // every frame, so the short Click is not missed between two looks.
    EXPECT_TRUE(FramesUntil([&] { return sound.MusicLevelIdxCurr() == 0; }));
    EXPECT_TRUE(FramesUntil([&] { return sound.MusicLevelIdxCurr() == 1; }));
    EXPECT_TRUE(sound.MusicLevelPlaying());
}

// The 800 ms of frames outlast Coin1's 0.5 s. If a paused track counted as finished, the index
// would have moved to 0 by then.
TEST_F(SoundManagerTest, PausedRideTrackContinuesWhenResumed)
{
    SoundManager& sound = Make({"Click", "Coin1"});
    sound.MusicPlayForLevel(); // Coin1, 0.5 s
    sound.Pause(true);
    // No effect was started here, yet each channel reports itself paused: the pause applies to
    // idle channels as well.
    for (const auto& channel : sound.SfxSources()) {
        EXPECT_TRUE(channel->IsPaused());
    }
    EXPECT_TRUE(sound.MusicSource()->IsPaused());
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
    while (std::chrono::steady_clock::now() < until) {
        _world.Frame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(sound.MusicLevelIdxCurr(), 1); // a paused track has not finished
    sound.Pause(false);
    // The same index and a playing source show that the track was resumed, not replaced. The wait
    // below then proves that it can still finish and be followed.
    EXPECT_TRUE(sound.MusicSource()->IsPlaying());
    EXPECT_EQ(sound.MusicLevelIdxCurr(), 1);
    EXPECT_TRUE(FramesUntil([&] { return sound.MusicLevelIdxCurr() == 0; }));
}

TEST_F(SoundManagerTest, MusicStopEndsThePlaylist)
{
    SoundManager& sound = Make({"Click", "Coin1"});
    sound.MusicPlayForLevel();
    sound.MusicStop();
    EXPECT_FALSE(sound.MusicLevelPlaying());
    EXPECT_FALSE(sound.MusicSource()->IsPlaying());
    // Frames keep running past the 0.5 s of Coin1. A stopped source must not be mistaken for a
    // finished track, which would start Click and set the index to 0.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
    while (std::chrono::steady_clock::now() < until) {
        _world.Frame(1.0 / 60);
    }
    EXPECT_EQ(sound.MusicLevelIdxCurr(), 1);
    EXPECT_FALSE(sound.MusicSource()->IsPlaying());
}

TEST_F(SoundManagerTest, CareerAndResultTracksLoopFromTheStart)
{
    SoundManager& sound = Make({"Click", "Coin1"});
    sound.MusicPlayForCareer();
    EXPECT_TRUE(sound.MusicSource()->Loop());
    // The template gives Coin2 to the career and AirSpin to the level result, so the clip's name
    // tells which of the two was chosen.
    EXPECT_EQ(sound.MusicSource()->Clip()->Name(), "Coin2");
    EXPECT_TRUE(sound.MusicSource()->IsPlaying());
    sound.MusicStop();
    sound.MusicPlayForLevelResult();
    EXPECT_TRUE(sound.MusicSource()->Loop());
    EXPECT_EQ(sound.MusicSource()->Clip()->Name(), "AirSpin");
    // AirSpin lasts 0.42 s; looping, it is still playing well after.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    // No frame has run since the track started, so the looping is the channel's own work and needs
    // no Update from the manager.
    EXPECT_TRUE(sound.MusicSource()->IsPlaying());
}

// With a single track the rule against repeats gives way and index 0 plays. With none, nothing
// plays and the log says why.
TEST_F(SoundManagerTest, ShortPlaylistsDoWhatTheyCan)
{
    SoundManager& one = Make({"Coin1"});
    one.MusicPlayForLevel();
    EXPECT_EQ(one.MusicLevelIdxCurr(), 0);
    EXPECT_TRUE(one.MusicSource()->IsPlaying());
    // The first manager must be gone before the second Make, which would otherwise return it
    // together with its one-track playlist.
    _world.Destroy(one.GetGameObject());
    _world.Frame(1.0 / 60);
    EXPECT_EQ(SoundManager::Instance(), nullptr);

    SoundManager& none = Make({});
    LogCapture log;
    none.MusicPlayForLevel();
    EXPECT_FALSE(none.MusicLevelPlaying());
    EXPECT_TRUE(log.Contains("(sound) the ride playlist is empty"));
}

// Mute is a state of its own beside the volume: 0.4 and 0.7 read the same while muted, so unmuting
// has nothing to restore.
TEST_F(SoundManagerTest, MutingKeepsTheVolumes)
{
    SoundManager& sound = Make({"Click", "Coin1"}, 0.4f, 0.7f);
    sound.MusicMute(true);
    sound.SfxMute(true);
    for (const auto& channel : sound.SfxSources()) {
        EXPECT_TRUE(channel->Mute());
    }
    EXPECT_TRUE(sound.MusicSource()->Mute());
    EXPECT_FLOAT_EQ(sound.VolumeMusic(), 0.4f);
    EXPECT_FLOAT_EQ(sound.VolumeSfx(), 0.7f);
    sound.SfxMute(false);
    EXPECT_FALSE(sound.SfxSources()[2]->Mute());
}

TEST_F(SoundManagerTest, WorksSilentlyWithoutADevice)
{
    // Undoes what SetUp opened, before any channel exists. All the calls below must still keep
    // their state, such as the playlist's index and the wind's starting volume.
    AudioDevice::Close();
    SoundManager& sound = Make({"Click", "Coin1"});
    sound.WindPlay(true);
    sound.SfxPlayOnce(SfxId::Coin1);
    sound.MusicPlayForLevel();
    sound.Pause(true);
    sound.Pause(false);
    _world.Frame(1.0 / 60);
    EXPECT_TRUE(sound.MusicLevelPlaying());
    EXPECT_EQ(sound.MusicLevelIdxCurr(), 1); // a silent track never finishes
    EXPECT_FLOAT_EQ(sound.SfxSources()[0]->Volume(), 0.039f);
}

// Make is not called, so the scratch Prefabs folder exists but is empty. The try block is there
// because EXPECT_THROW alone would not check the message.
TEST_F(SoundManagerTest, MissingTemplateIsAClearError)
{
    Resources::SetAssetsDir(_assets.string());
    Model::PlayerModel profile;
    try {
        SoundManager::Initialize(profile);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "(sound) template Prefabs/SoundManager not found");
    }
}

/// The shipped template: every effect the game names has its clip, the
/// channels carry their loops, the playlist can shuffle.
TEST(ShippedSoundManager, EverySfxIdHasItsClip)
{
    // Without the fixture, the assets folder stays the shipped one, and the steps SetUp would do
    // are repeated here.
    Engine::Core::World world;
    world.MakeCurrent();
    SoundManager::Register(Engine::Core::TypeRegistry::Main());
    ASSERT_TRUE(AudioDevice::Open());
    LogCapture log;
    Model::PlayerModel profile;
    profile.Settings.VolumeSfx = 1.0f;
    SoundManager& sound = SoundManager::Initialize(profile);
    const auto& shot = sound.SfxSources()[2];
    for (int id = 1; id <= 10; ++id) {
        const int before = shot->OneShotsPlaying();
        sound.SfxPlayOnce(static_cast<SfxId>(id));
        // A found clip adds one voice until all are in use. With 4 voices the fifth effect expects
        // min(4 + 1, 4) = 4.
        EXPECT_EQ(shot->OneShotsPlaying(), std::min(before + 1, shot->OneShotVoices()))
            << SfxIdName(static_cast<SfxId>(id));
    }
    // Index 2 is left out: the one-shot channel is handed a clip with each call and has no loop to
    // carry.
    for (std::size_t i : {0u, 1u, 3u, 4u, 5u}) {
        ASSERT_NE(sound.SfxSources()[i]->Clip(), nullptr) << i;
        EXPECT_TRUE(sound.SfxSources()[i]->Clip()->IsReadable()) << i;
        EXPECT_TRUE(sound.SfxSources()[i]->Loop()) << i;
    }
    sound.MusicPlayForLevel();
    // Holds only for a playlist of two or more tracks, since a single one would stay at index 0.
    EXPECT_NE(sound.MusicLevelIdxCurr(), 0);
    EXPECT_TRUE(sound.MusicSource()->IsPlaying());
    sound.MusicPlayForCareer();
    EXPECT_TRUE(sound.MusicSource()->IsPlaying());
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.find("(audio) cannot"), std::string::npos) << line;
    }
    AudioDevice::Close();
}

} // namespace
} // namespace Game::Services
