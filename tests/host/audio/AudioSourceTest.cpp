/*
 * Checks the play head, the one-shots and the volume of AudioSource on a silent device. Time moves
 * when a test advances the clock, so the moments just before and after a clip's end can be tested
 * without waiting. The fixture gives one source a clip of a second and keeps a shorter clip for
 * one-shots; the device's list of voices shows what would be heard.
 */
#include "host/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>

#include "host/audio/AudioSystem.h"
#include "host/audio/NullAudioDevice.h"
#include "host/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace host {
namespace {

class AudioSources : public testing::EngineTest {
public:
    AudioSources()
        : second(std::make_unique<AudioClip>("second", "a.wav", AudioFormat::Wav, 1.0f)),
          shot(std::make_unique<AudioClip>("shot", "b.ogg", AudioFormat::Ogg, 0.25f)) {
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(second.get());
    }
    // The source got a raw pointer to a clip owned here, so the engine and its sources must go
    // before the clips do.
    ~AudioSources() override { engine.reset(); }

    // The cast is unchecked and relies on EngineTest running with a NullAudioDevice.
    NullAudioDevice& device() { return static_cast<NullAudioDevice&>(AudioSystem::Instance().device()); }

    std::unique_ptr<AudioClip> second;  // a clip of one second
    std::unique_ptr<AudioClip> shot;    // a quarter of a second
    // Belongs to its GameObject and not to the fixture; it must not be used once the component is
    // destroyed.
    AudioSource* source = nullptr;
};

TEST_F(AudioSources, PlayHeadRunsOnRealTimeAndTheClipEndsOnTime) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    clock->Advance(0.4);
    EXPECT_NEAR(source->time(), 0.4f, 1e-5f);
    // The head is now at 0.99 of 1 second; the next 0.02 carry it past the end, where it falls
    // back to 0.
    clock->Advance(0.59);
    EXPECT_TRUE(source->isPlaying());
    clock->Advance(0.02);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSources, LoopingClipWrapsAndPlaysOnUntilStopped) {
    source->SetLoop(true);
    source->Play();
    clock->Advance(2.5);
    EXPECT_TRUE(source->isPlaying());
    // After 2.5 seconds a clip of one second is halfway through its third round.
    EXPECT_NEAR(source->time(), 0.5f, 1e-5f);
    source->SetLoop(false);  // finishes the current round
    // From 0.5 the head goes to 0.9, still inside the round, and the 0.2 after that end it.
    clock->Advance(0.4);
    EXPECT_TRUE(source->isPlaying());
    clock->Advance(0.2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSources, OneShotsOverlapEachOtherAndTheClip) {
    source->Play();
    source->PlayOneShot(shot.get(), 0.5f);
    clock->Advance(0.1);
    source->PlayOneShot(shot.get(), 0.5f);
    EXPECT_EQ(device().aliveCount(), 3);
    // At 0.3 seconds the first shot, 0.25 long, is over, while the second began at 0.1 and lasts
    // until 0.35.
    clock->Advance(0.2);
    EXPECT_EQ(device().aliveCount(), 2);  // the first shot is over
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // Stop ends the running one-shot as well as the clip.
    EXPECT_EQ(device().aliveCount(), 0);
}

TEST_F(AudioSources, AOneShotAloneKeepsTheSourcePlaying) {
    source->PlayOneShot(shot.get());
    // isPlaying counts one-shots too: Play was not called here.
    EXPECT_TRUE(source->isPlaying());
    clock->Advance(0.3);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSources, PauseHoldsThePlayHeadUntilUnPause) {
    source->Play();
    clock->Advance(0.3);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Time spent paused must not move the head. It resumes at 0.3, and 0.71 more takes it to 1.01,
    // past the end.
    clock->Advance(5);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, 1e-5f);
    clock->Advance(0.71);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSources, VolumeAndMuteReachEveryVoice) {
    source->SetVolume(0.8f);
    source->Play();
    source->PlayOneShot(shot.get(), 0.5f);
    // The device numbers voices from 1 in the order they start, so 1 is the clip and 2 the shot.
    // The shot's own volume is multiplied by the source's: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(device().Find(1)->volume, 0.8f);
    EXPECT_FLOAT_EQ(device().Find(2)->volume, 0.4f);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(device().Find(1)->volume, 0.0f);
    EXPECT_FLOAT_EQ(device().Find(2)->volume, 0.0f);
    source->SetMute(false);
    source->SetVolume(3.0f);
    // A volume of 3 is limited to 1.
    EXPECT_FLOAT_EQ(device().Find(1)->volume, 1.0f);
}

TEST_F(AudioSources, TimeSetWhileStoppedIsWherePlayStarts) {
    source->SetTime(0.75f);
    source->Play();
    clock->Advance(0.2);
    // 0.75 + 0.2 = 0.95 is still inside the clip; another 0.1 passes its end.
    EXPECT_NEAR(source->time(), 0.95f, 1e-5f);
    clock->Advance(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSources, PlayOnAwakeStartsTheClipWhenTheSourceBecomesActive) {
    GameObject* go = GameObject::Create("Later");
    // The object is inactive before the source is added, so the clip is in place by the time the
    // source first becomes active.
    go->SetActive(false);
    auto* late = go->AddComponent<AudioSource>();
    late->SetClip(second.get());
    EXPECT_FALSE(late->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(late->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(late->isPlaying());

    // The setting counts at each activation and not just the first, so turning it off now keeps
    // the second one silent.
    late->SetPlayOnAwake(false);
    go->SetActive(true);
    EXPECT_FALSE(late->isPlaying());
}

TEST_F(AudioSources, SeveralSourcesOnOneObjectPlayApart) {
    auto* other = source->gameObject()->AddComponent<AudioSource>();
    other->SetClip(shot.get());
    source->Play();
    other->Play();
    clock->Advance(0.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(other->isPlaying());
    // The short clip ended by itself at 0.25 seconds, so the voice that has to vanish here is the
    // one of the destroyed source.
    Object::DestroyImmediate(source);
    EXPECT_EQ(device().aliveCount(), 0);
}

TEST_F(AudioSources, KeepsTheSpatialSettings) {
    // Out-of-range values are limited and not refused: a blend of 2 becomes 1, and a priority of
    // 300 becomes 256.
    source->SetSpatialBlend(2.0f);
    source->SetRolloffMode(AudioRolloffMode::Linear);
    source->SetMinDistance(1);
    source->SetMaxDistance(50);
    source->SetPriority(300);
    EXPECT_EQ(source->spatialBlend(), 1.0f);
    EXPECT_EQ(source->rolloffMode(), AudioRolloffMode::Linear);
    EXPECT_EQ(source->minDistance(), 1.0f);
    EXPECT_EQ(source->maxDistance(), 50.0f);
    EXPECT_EQ(source->priority(), 256);
}

}  // namespace
}  // namespace host
