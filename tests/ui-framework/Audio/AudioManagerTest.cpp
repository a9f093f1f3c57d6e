/*
 * Drives AudioManager through a small written database and reads the results from its sources, the
 * null audio device, the saved preferences and the log. Sounds are found by name, and a source is
 * added to the manager's object when a sound first needs one. Fades, lowered volumes and the sweep
 * of idle sources advance with frames on game time, so the tests step the clock and check just
 * before and just after each deadline. A fade in or a fade out holds a turn, and a second of the
 * same kind in that time is not faded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/audio/AudioSource.h"
#include "host/core/Time.h"
#include "host/storage/PlayerPrefs.h"
#include "tests/ui-framework/Audio/AudioTest.h"

namespace tarn::audio {
namespace {

using host::LogType;

constexpr const char* kSounds = R"({"databases": [
    [{"audioName": "Tap", "audioClip": "tap", "volume": 0.5, "priority": 3, "spatialBlend": 0.7}],
    [{"audioName": "Menu", "type": "BGM", "audioClip": "music", "volume": 0.3, "isLooping": true},
     {"audioName": "Room", "type": "BGM", "audioClip": "music", "volume": 0.8, "isLooping": true},
     {"audioName": "Tap", "audioClip": "music", "volume": 0.9}]
]})";

// The data is written in the constructor, but the manager is made only at the first Manager()
// call. That leaves a test time to set preferences or replace the data, which a manager reads when
// it starts.
class AudioManagerTest : public testing::AudioTest {
public:
    AudioManagerTest() { WriteData(kSounds, {{"tap", 0.1f}, {"music", 60.0f}}); }

    AudioManager* Manager() {
        if (!manager) manager = MakeManager();
        return manager.Get();
    }
    // Only for names in the database, as the entry is used without a check. The result is null
    // while the sound has no source yet.
    host::AudioSource* SourceOf(const std::string& name) { return Manager()->GetAudioData(name)->source.Get(); }
    // Counts sources on the manager's own object only, so a source that a test makes elsewhere is
    // not included.
    int SourceCount() { return static_cast<int>(Manager()->gameObject()->GetComponents<host::AudioSource>().size()); }
    // Runs frames until this much game time has passed since the test began.
    void RunUntil(double seconds) {
        while (host::Time::timeAsDouble() + 1e-9 < seconds) Frame();
    }

    host::Ref<AudioManager> manager;
};

TEST_F(AudioManagerTest, AFirstLaunchStartsWithBothSwitchesOn) {
    EXPECT_FALSE(Manager()->IsMuteMusic());
    EXPECT_FALSE(Manager()->IsMuteSfx());
    EXPECT_FALSE(Manager()->IsMuteAudio(AudioType::SFX));
    EXPECT_FALSE(Manager()->IsMuteAudio(AudioType::BGM));
}

TEST_F(AudioManagerTest, TheMuteSwitchesAreSavedAndReadByTheNextManager) {
    Manager()->MuteMusic(true);
    Manager()->MuteSfx(true);
    EXPECT_EQ(host::PlayerPrefs::GetInt("Tarn_MuteMusic"), 1);
    EXPECT_EQ(host::PlayerPrefs::GetInt("Tarn_MuteSFX"), 1);
    host::Object::Destroy(Manager()->gameObject());
    Frame();
    // Made directly and not through Manager(), so that a new manager has to read the saved values.
    AudioManager* next = MakeManager();
    EXPECT_TRUE(next->IsMuteMusic());
    EXPECT_TRUE(next->IsMuteAudio(AudioType::SFX));

    // Read once: a preference changed behind the manager's back is not seen.
    host::PlayerPrefs::SetInt("Tarn_MuteMusic", 0);
    EXPECT_TRUE(next->IsMuteMusic());
    next->MuteSfx(false);
    EXPECT_EQ(host::PlayerPrefs::GetInt("Tarn_MuteSFX"), 0);
}

TEST_F(AudioManagerTest, OnlyTheValueOneMeansMuted) {
    // Set before the first Manager() call, which is when the preferences are read. A 2 counts as
    // not muted, so the test is for exactly 1 and not for any value but zero.
    host::PlayerPrefs::SetInt("Tarn_MuteMusic", 2);
    host::PlayerPrefs::SetInt("Tarn_MuteSFX", 1);
    EXPECT_FALSE(Manager()->IsMuteMusic());
    EXPECT_TRUE(Manager()->IsMuteSfx());
}

TEST_F(AudioManagerTest, AnEffectIsHeardOnceAtItsEntrysVolumeAndTheFirstEntryOfANameWins) {
    Manager()->PlaySFX("Tap");
    host::AudioSource* source = SourceOf("Tap");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip()->name(), "tap");
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_EQ(source->priority(), 3);
    EXPECT_FALSE(source->playOnAwake());
    ASSERT_EQ(device().aliveCount(), 1);
    // The device numbers its voices from 1, so this is the first sound played.
    const host::NullAudioDevice::VoiceState* voice = device().Find(1);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->clipName, "tap");
    EXPECT_FLOAT_EQ(voice->volume, 0.5f);  // not 0.25: the source's volume is applied once

    Manager()->PlaySFX("Tap");  // one-shots overlap on the same source
    // Two voices but one source: the second play neither cuts off the first nor adds a component.
    EXPECT_EQ(device().aliveCount(), 2);
    EXPECT_EQ(SourceCount(), 1);
}

TEST_F(AudioManagerTest, MutedEffectsEmptyNamesAndUnknownNamesPlayNothing) {
    Manager()->PlaySFX("");
    // Empty names are passed over without a line, unlike the unknown ones below, which write one
    // error for each of the six calls.
    Manager()->PlayMusic("", 1);
    EXPECT_TRUE(log->lines().empty());
    Manager()->PlaySFX("Nope");
    Manager()->PlayMusic("Nope", 1);
    Manager()->StopMusic("Nope");
    Manager()->FadeIn("Nope", 1);
    Manager()->FadeOut("Nope", 1);
    Manager()->LowerVolume("Nope", 1);
    EXPECT_EQ(log->Texts(LogType::Error), std::vector<std::string>(6, "Sound nameNopenot found!"));
    Manager()->MuteSfx(true);
    Manager()->PlaySFX("Tap");
    EXPECT_EQ(device().aliveCount(), 0);
    // A muted effect does not even get a source, so there is nothing that unmuting could bring
    // back.
    EXPECT_EQ(SourceCount(), 0);
    Frames(2);
}

TEST_F(AudioManagerTest, MusicIsListedOncePerStartAndStopRemovesOneMention) {
    Manager()->PlayMusic("Menu", 0.6f);
    Manager()->PlayMusic("Menu", 0.2f);  // already playing: only the volume changes
    // Two starts but one mention: a start while the music plays does not list it again. That is
    // why a single StopMusic empties the list.
    EXPECT_EQ(Manager()->ListIsPlayingMusic(), std::vector<std::string>{"Menu"});
    EXPECT_FLOAT_EQ(SourceOf("Menu")->volume(), 0.2f);
    Manager()->StopMusic("Menu");
    EXPECT_FALSE(SourceOf("Menu")->isPlaying());
    EXPECT_TRUE(Manager()->ListIsPlayingMusic().empty());
    Manager()->StopMusic("Tap");  // an effect is not music
    Manager()->MuteMusic(true);
    Manager()->PlayMusic("Room", 1);
    // PlayMusic while muted makes no source at all. FadeIn differs here, as it starts the music
    // silently.
    EXPECT_EQ(Manager()->GetAudioData("Room")->source.Get(), nullptr);
}

TEST_F(AudioManagerTest, MutingMusicSilencesItsVolumeAndUnmutingGivesVolumeOne) {
    Manager()->PlayMusic("Menu", 0.3f);
    Manager()->PlaySFX("Tap");
    Manager()->MuteMusic(true);
    // Music is silenced through its volume and effects through the mute flag of their source. The
    // two must be told apart: the volume is lost, the flag can be taken back without a trace.
    EXPECT_FLOAT_EQ(SourceOf("Menu")->volume(), 0.0f);
    EXPECT_FALSE(SourceOf("Menu")->mute());
    EXPECT_FLOAT_EQ(SourceOf("Tap")->volume(), 0.5f);
    Manager()->MuteMusic(false);
    EXPECT_FLOAT_EQ(SourceOf("Menu")->volume(), 1.0f);  // not the entry's 0.3

    Manager()->MuteSfx(true);
    EXPECT_TRUE(SourceOf("Tap")->mute());
    EXPECT_FALSE(SourceOf("Menu")->mute());
    Manager()->MuteSfx(false);
    EXPECT_FALSE(SourceOf("Tap")->mute());
}

TEST_F(AudioManagerTest, PlayOnAwakeSoundsStartMutedByTheirTypeAndUnmutingMusicLeavesThemSilent) {
    // Replaces the fixture's data, which works because no manager has loaded it yet.
    WriteData(R"({"databases": [[
        {"audioName": "Ambience", "type": "BGM", "audioClip": "music", "volume": 0.4, "isLooping": true, "playOnAwake": true},
        {"audioName": "Chime", "audioClip": "music", "playOnAwake": true},
        {"audioName": "Later", "audioClip": "music"}]]})",
              {{"music", 60.0f}});
    // Only music is muted, so at creation Ambience gets the mute flag and Chime, an effect by
    // default, does not. Both start playing as the manager is made, while Later waits for its
    // first play.
    host::PlayerPrefs::SetInt("Tarn_MuteMusic", 1);
    AudioManager* audio = MakeManager();
    host::AudioSource* ambience = audio->GetAudioData("Ambience")->source.Get();
    host::AudioSource* chime = audio->GetAudioData("Chime")->source.Get();
    ASSERT_NE(ambience, nullptr);
    ASSERT_NE(chime, nullptr);
    EXPECT_EQ(audio->GetAudioData("Later")->source.Get(), nullptr);
    EXPECT_TRUE(ambience->isPlaying());
    EXPECT_TRUE(ambience->mute());
    EXPECT_TRUE(ambience->playOnAwake());
    EXPECT_TRUE(chime->isPlaying());
    EXPECT_FALSE(chime->mute());

    audio->MuteMusic(false);
    // Unmuting music sets the volume to 1 and does not touch the flag. So the source plays on
    // unheard, although its volume says otherwise.
    EXPECT_FLOAT_EQ(ambience->volume(), 1.0f);
    EXPECT_TRUE(ambience->mute());  // the switch made at creation stays
}

TEST_F(AudioManagerTest, FadeInReachesTheEntrysVolumeAtItsRateAndKeepsItsTurnForTheDuration) {
    Frame();
    const double start = host::Time::timeAsDouble();
    // The volume rises by 1 / 15 each second, so the duration is the time for a full 0 to 1 and a
    // quieter entry gets there sooner. After 4.4 s it is about 0.293, inside the bounds below.
    Manager()->FadeIn("Menu", 15);  // volume 0.3: 0.3 * 15 = 4.5 s
    host::AudioSource* source = SourceOf("Menu");
    EXPECT_TRUE(source->isPlaying());
    RunUntil(start + 4.4);
    EXPECT_LT(source->volume(), 0.3f);
    EXPECT_GT(source->volume(), 0.28f);
    RunUntil(start + 4.55);
    EXPECT_FLOAT_EQ(source->volume(), 0.3f);  // the last step stops at the target

    // A second fade-in while the first keeps its turn starts at once at volume 1.
    RunUntil(start + 19.3);
    log->Clear();
    Manager()->FadeIn("Room", 15);
    // The names in the line are those of the manager's object, not of the sounds.
    EXPECT_EQ(log->Texts(LogType::Log),
              std::vector<std::string>{"Could not handle two fade ins at once: Audio , Audio! Played the music Audio"});
    // The refused fade still starts its music, at full volume and not at the entry's 0.8.
    EXPECT_FLOAT_EQ(SourceOf("Room")->volume(), 1.0f);
    EXPECT_TRUE(SourceOf("Room")->isPlaying());
}

TEST_F(AudioManagerTest, AfterItsWaitAFadeInLetsTheNextOneFade) {
    Frame();
    const double start = host::Time::timeAsDouble();
    Manager()->FadeIn("Menu", 15);
    // Just past the 19.5 s at which the first fade gives up its turn.
    RunUntil(start + 19.7);
    log->Clear();
    Manager()->FadeIn("Room", 15);
    EXPECT_TRUE(log->lines().empty());
    // No frame has run since the call, so a fade takes its first step inside FadeIn: 1/60 s at a
    // rate of 1/15 is about 0.0011.
    EXPECT_FLOAT_EQ(SourceOf("Room")->volume(), 1.0f / 60 / 15);  // the first step of its own ramp
}

TEST_F(AudioManagerTest, FadesStandStillAtTimeScaleZero) {
    Frame();
    Manager()->FadeIn("Menu", 15);
    // Not zero, as the first step has been made, and so a fade that started over would show as
    // well as one that went on.
    const float before = SourceOf("Menu")->volume();
    host::Time::SetTimeScale(0);
    Frames(120);
    EXPECT_FLOAT_EQ(SourceOf("Menu")->volume(), before);
    EXPECT_TRUE(SourceOf("Menu")->isPlaying());  // the play head goes on
    host::Time::SetTimeScale(1);
    Frames(10);
    EXPECT_GT(SourceOf("Menu")->volume(), before);
}

TEST_F(AudioManagerTest, FadeInOfPlayingMusicChangesNothing) {
    Manager()->PlayMusic("Menu", 0.6f);
    Manager()->FadeIn("Menu", 15);
    Frames(30);
    EXPECT_FLOAT_EQ(SourceOf("Menu")->volume(), 0.6f);
    // Had the call on the playing Menu taken the turn, this one would write the line about two
    // fade ins.
    Manager()->FadeIn("Room", 15);  // it took no turn
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(AudioManagerTest, FadeInWhileMusicIsMutedPlaysSilentlyAndTakesNoTurn) {
    Manager()->MuteMusic(true);
    Manager()->FadeIn("Menu", 15);
    EXPECT_TRUE(SourceOf("Menu")->isPlaying());
    // The music starts but at volume 0, and no ramp runs that could lift it while the mute is on.
    EXPECT_FLOAT_EQ(SourceOf("Menu")->volume(), 0.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(SourceOf("Menu")->volume(), 0.0f);
    Manager()->FadeIn("Room", 15);
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(AudioManagerTest, FadeOutReachesZeroInItsDurationStopsAndKeepsItsTurn) {
    Manager()->PlayMusic("Menu", 0.6f);
    Frame();
    const double start = host::Time::timeAsDouble();
    Manager()->FadeOut("Menu", 1.5f);
    host::AudioSource* source = SourceOf("Menu");
    // Half of 1.5 s, so half of the starting 0.6. The duration is the time from the current volume
    // to zero, where a fade in counts it for the full range.
    RunUntil(start + 0.75);
    EXPECT_NEAR(source->volume(), 0.3f, 0.02f);
    EXPECT_TRUE(source->isPlaying());
    RunUntil(start + 1.55);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    EXPECT_FALSE(source->isPlaying());
    // Unlike StopMusic, a finished fade out does not take the name off the list, so the list can
    // hold music that is silent.
    EXPECT_EQ(Manager()->ListIsPlayingMusic(), std::vector<std::string>{"Menu"});  // the fade leaves the list

    Manager()->PlayMusic("Room", 0.8f);
    // The turn is the fade and then the same time again: 1.5 + 1.5 = 3 s. At 2.9 s a second fade
    // out is refused and stops its music at once; at 3.2 s it fades.
    RunUntil(start + 2.9);
    log->Clear();
    Manager()->FadeOut("Room", 1.5f);
    EXPECT_EQ(log->Texts(LogType::Log),
              std::vector<std::string>{"Could not handle two fade outs at once : Audio , Audio! Stopped the music Audio"});
    EXPECT_FALSE(SourceOf("Room")->isPlaying());

    Manager()->PlayMusic("Room", 0.8f);
    RunUntil(start + 3.2);
    log->Clear();
    Manager()->FadeOut("Room", 1.5f);
    EXPECT_TRUE(log->lines().empty());
    // Below 0.8 without a frame in between, as a fade out also takes its first step within the
    // call.
    EXPECT_LT(SourceOf("Room")->volume(), 0.8f);
}

TEST_F(AudioManagerTest, FadeOutOfMusicWithoutASourceOnlyWaits) {
    // Menu was never played, so there is nothing to fade, and no source is made for it. The turn
    // is taken all the same.
    Manager()->FadeOut("Menu", 1.0f);
    EXPECT_EQ(SourceOf("Menu"), nullptr);
    Frames(30);
    Manager()->FadeOut("Room", 1.0f);
    EXPECT_EQ(log->Texts(LogType::Log).size(), 1u);  // the first still holds its turn
    // 30 + 40 frames are 1.17 s, past the one second for which the first call waits.
    Frames(40);
    log->Clear();
    Manager()->FadeOut("Room", 1.0f);
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(AudioManagerTest, ZeroLengthFadesReachTheirEndAtOnceAndWaitNoLonger) {
    // A negative duration is treated like zero. Both must reach the end within the call and not
    // divide by the duration.
    for (float duration : {0.0f, -2.0f}) {
        SCOPED_TRACE(duration);
        Manager()->FadeIn("Menu", duration);
        EXPECT_FLOAT_EQ(SourceOf("Menu")->volume(), 0.3f);
        EXPECT_TRUE(SourceOf("Menu")->isPlaying());
        Manager()->FadeOut("Menu", duration);
        EXPECT_FLOAT_EQ(SourceOf("Menu")->volume(), 0.0f);
        EXPECT_FALSE(SourceOf("Menu")->isPlaying());
        Frame();
    }
    // Each kind of fade was called twice, so a turn that was kept would have written a line in the
    // second round.
    EXPECT_TRUE(log->lines().empty());  // neither fade kept its turn
}

TEST_F(AudioManagerTest, LowerVolumeDividesByThreeOnceAndRestoresTheEntrysVolumeOnGameTime) {
    Manager()->PlayMusic("Room", 0.6f);
    Frame();
    const double start = host::Time::timeAsDouble();
    Manager()->LowerVolume("Room", 2);
    // 0.6 / 3. A second division would give about 0.067, so the repeated call must be ignored
    // while the first one holds.
    EXPECT_FLOAT_EQ(SourceOf("Room")->volume(), 0.2f);
    Manager()->LowerVolume("Room", 2);  // already lowered
    EXPECT_FLOAT_EQ(SourceOf("Room")->volume(), 0.2f);
    host::Time::SetTimeScale(0);
    // 200 frames are over 3 s of real time, longer than the hold of 2 s. The clock behind start
    // stands still too, so the deadlines below stay valid.
    Frames(200);
    EXPECT_FLOAT_EQ(SourceOf("Room")->volume(), 0.2f);
    host::Time::SetTimeScale(1);
    RunUntil(start + 1.9);
    EXPECT_FLOAT_EQ(SourceOf("Room")->volume(), 0.2f);
    RunUntil(start + 2.05);
    // Music started at 0.6 comes back louder than it was, at the entry's 0.8. The volume it had
    // before is not remembered.
    EXPECT_FLOAT_EQ(SourceOf("Room")->volume(), 0.8f);  // the entry's volume, not the one it had
    Manager()->LowerVolume("Room", 1);
    EXPECT_NEAR(SourceOf("Room")->volume(), 0.8f / 3, 1e-6f);
}

TEST_F(AudioManagerTest, LoweringASoundWithoutASourceWritesOneLineAndCanBeLoweredAgainLater) {
    Manager()->LowerVolume("Room", 1);
    EXPECT_EQ(log->Texts(LogType::Error), std::vector<std::string>{"Cannot lower the volume of Room: it is not playing"});
    Manager()->PlayMusic("Room", 0.6f);
    // The failed call still occupies its sound for the full second, so this one does nothing and
    // the volume stays at 0.6.
    Manager()->LowerVolume("Room", 1);  // the first still holds
    EXPECT_FLOAT_EQ(SourceOf("Room")->volume(), 0.6f);
    // 70 frames are 1.17 s, past that hold. A restore at its end would have set 0.8, so 0.6 shows
    // that only a volume that was lowered is put back.
    Frames(70);
    EXPECT_FLOAT_EQ(SourceOf("Room")->volume(), 0.6f);  // nothing was lowered to restore
    Manager()->LowerVolume("Room", 1);
    EXPECT_FLOAT_EQ(SourceOf("Room")->volume(), 0.2f);
}

TEST_F(AudioManagerTest, TheSweepDestroysIdleAndPausedSourcesAfterFiveSecondsAndPlayMakesThemAgain) {
    Manager()->PlaySFX("Tap");             // ends after 0.1 s
    Manager()->PlayMusic("Menu", 0.3f);   // paused below
    Manager()->PlayMusic("Room", 0.8f);   // keeps playing
    // A paused source is not playing, and to the sweep that is the same as one that has ended.
    Manager()->PauseMusic("Menu");
    EXPECT_FALSE(SourceOf("Menu")->isPlaying());
    EXPECT_EQ(SourceCount(), 3);
    host::Time::SetTimeScale(0);
    // 400 frames are 6.7 s of real time, which would be enough for a sweep if it did not follow
    // game time.
    Frames(400);
    EXPECT_EQ(SourceCount(), 3);  // the counter runs on game time
    host::Time::SetTimeScale(1);
    RunUntil(4.95);
    EXPECT_EQ(SourceCount(), 3);  // not before it exceeds 5 s
    RunUntil(5.05);
    // Tap and Menu go in the same sweep, and Room stays because it plays.
    EXPECT_EQ(SourceCount(), 1);
    EXPECT_TRUE(SourceOf("Room")->isPlaying());

    // A pause longer than the sweep allows cannot be resumed: the call makes no new source, and
    // the music has to be started again with PlayMusic.
    Manager()->UnPauseMusic("Menu");  // nothing left to resume
    EXPECT_EQ(SourceCount(), 1);
    Manager()->PlaySFX("Tap");
    EXPECT_EQ(SourceCount(), 2);
}

TEST_F(AudioManagerTest, PauseAndUnPauseHoldAndResumeMusic) {
    Manager()->PlayMusic("Menu", 0.3f);
    Manager()->PauseMusic("Menu");
    EXPECT_FALSE(SourceOf("Menu")->isPlaying());
    // Resumed without a frame in between, so the sweep has had no chance to take the paused
    // source.
    Manager()->UnPauseMusic("Menu");
    EXPECT_TRUE(SourceOf("Menu")->isPlaying());
}

TEST_F(AudioManagerTest, PlaySoundFromSourceSetsUpAClipLessSourceAndKeepsAClipItHas) {
    // A source on an object of its own. Having no clip, it is set up in full from the entry,
    // including a linear falloff between 1 and 50 units.
    auto* own = host::GameObject::Create("Speaker")->AddComponent<host::AudioSource>();
    Manager()->PlaySoundFromSource("Tap", own, false);
    ASSERT_TRUE(own->clip());
    EXPECT_EQ(own->clip()->name(), "tap");
    EXPECT_FLOAT_EQ(own->volume(), 0.5f);
    EXPECT_EQ(own->priority(), 3);
    EXPECT_FALSE(own->playOnAwake());
    EXPECT_FLOAT_EQ(own->spatialBlend(), 0.7f);
    EXPECT_EQ(own->rolloffMode(), host::AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(own->minDistance(), 1.0f);
    EXPECT_FLOAT_EQ(own->maxDistance(), 50.0f);
    EXPECT_TRUE(own->isPlaying());
    EXPECT_FLOAT_EQ(device().Find(1)->volume, 0.5f);

    Manager()->PlaySoundFromSource("Room", own, true);  // looked up, but the clip stays
    // An existing clip wins over the name asked for: the call for Room leaves Tap's clip in place.
    EXPECT_EQ(own->clip()->name(), "tap");
    Manager()->PlaySoundFromSource("Nope", own, true);
    EXPECT_EQ(log->Texts(LogType::Error), std::vector<std::string>{"Sound nameNopenot found!"});
    // A null source must be accepted and played on nothing.
    Manager()->PlaySoundFromSource("Tap", nullptr, false);
    Manager()->MuteSfx(true);
    // Earlier calls may still have voices alive, so the count is compared with the one just before
    // and not with a fixed number.
    const int voices = device().aliveCount();
    Manager()->PlaySoundFromSource("Tap", own, false);
    EXPECT_EQ(device().aliveCount(), voices);
}

}  // namespace
}  // namespace tarn::audio
