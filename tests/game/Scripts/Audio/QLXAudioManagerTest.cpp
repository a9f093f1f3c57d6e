/*
 * Checks that the background music follows scene changes: the old music fades out, the new scene's
 * entry fades in to its own volume, and scenes without music are silent. The fixture builds the
 * audio manager, the scene manager with its overlay and a set of tiny scenes, then steps frames of
 * a sixtieth of a second. The tests read the result in two places, the music recorded as current
 * and the volume of the playing source, and these can differ while a change is under way.
 */
#include "game/Scripts/Audio/QLXAudioManager.h"

#include <gtest/gtest.h>

#include <string>

#include "game/Scripts/Utils/GameSceneData.h"
#include "host/assets/SceneManager.h"
#include "host/audio/AudioSource.h"
#include "host/core/Time.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tests/ui-framework/Audio/AudioTest.h"

namespace velmo {
namespace {

// Both entries share one clip and differ in volume, so the level a fade ends at shows that the
// right entry was used.
constexpr const char* kMusic = R"({"databases": [[
    {"audioName": "Menu", "type": "BGM", "audioClip": "music", "volume": 0.3, "isLooping": true},
    {"audioName": "Gameplay", "type": "BGM", "audioClip": "music", "volume": 0.8, "isLooping": true}
]]})";

// Reports its scene ready at once.
class ReadyScene : public host::Behaviour {
protected:
    void Start() override { VelmoSceneManager::Instance()->Finish(); }
};

class SceneMusicTest : public tarn::audio::testing::AudioTest {
protected:
    SceneMusicTest() {
        WriteData(kMusic, {{"music", 600.0f}});
        {
            host::BuildScope build(engine->world());
            host::GameObject* root = host::GameObject::Create("Managers");
            // The tests change scenes several times and keep plain pointers to these components,
            // so the root has to survive each load.
            host::Object::DontDestroyOnLoad(root);
            audio = root->AddComponent<tarn::audio::AudioManager>();
            overlay = host::GameObject::Create("Overlay", root->transform())->AddComponent<VelmoOverlayLoading>();
            scenes = root->AddComponent<VelmoSceneManager>();
            scenes->SetOverlayLoading(overlay);
            GameSceneData::AddTo(*scenes);
        }
        // Scene_Menu is registered in its own spelling too, so that a change asked for in other
        // letter case has a scene to load.
        for (const char* name : {"scene_login", "scene_menu", "scene_room", "scene_hive", "Scene_Menu"})
            host::SceneManager::Current().RegisterScene(
                name, [] { host::GameObject::Create("Controller")->AddComponent<ReadyScene>(); });
        music = QLXAudioManager::Instance();
    }

    host::AudioSource* Source(const std::string& name) { return audio->GetAudioData(name)->source.Get(); }
    bool Playing(const std::string& name) {
        host::AudioSource* source = Source(name);
        return source && source->isPlaying();
    }
    // A source that is missing or stopped reads as 0, so a low volume alone does not prove that
    // music plays; the tests check Playing as well.
    float Volume(const std::string& name) { return Playing(name) ? Source(name)->volume() : 0.0f; }

    // Starts the change and runs frames until the overlay is gone.
    void ChangeTo(const std::string& scene) {
        scenes->ChangeScene(scene, "");
        // The limit of 600 frames, ten seconds, keeps a change that never finishes from hanging
        // the test.
        for (int i = 0; i < 600 && (overlay->IsShowing() || overlay->gameObject()->activeSelf()); ++i) Frame();
    }
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
    // one.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    tarn::audio::AudioManager* audio;
    VelmoOverlayLoading* overlay;
    VelmoSceneManager* scenes;
    QLXAudioManager* music;
};

TEST_F(SceneMusicTest, MenuRoomHomeMenuFadesEachMusicInAndOut) {
    ChangeTo("scene_menu");
    EXPECT_EQ(music->CurrentBgMusic(), QLX::AudioName::Menu);
    ASSERT_TRUE(Playing("Menu"));
    // Rises by the frame's seconds over 15 until the entry's 0.3 (4.5 s), and stops there.
    float last = Volume("Menu");
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        // One frame adds about 0.0011, so these 60 frames add about 0.067.
        EXPECT_NEAR(Volume("Menu") - last, 1.0f / 60 / 15, 1e-4f);
        last = Volume("Menu");
    }
    Seconds(20);
    EXPECT_FLOAT_EQ(Volume("Menu"), 0.3f);

    // The change begins: the menu fades out over 1.5 s, still recorded as current.
    scenes->ChangeScene("scene_room", "");
    EXPECT_EQ(music->CurrentBgMusic(), QLX::AudioName::Menu);
    Frame();
    EXPECT_LT(Volume("Menu"), 0.3f);
    ChangeTo("scene_room");
    EXPECT_FALSE(Playing("Menu"));
    EXPECT_EQ(music->CurrentBgMusic(), QLX::AudioName::Gameplay);
    ASSERT_TRUE(Playing("Gameplay"));
    // The fade starts from zero and not from the menu's level; at a fifteenth per second, 0.05 is
    // reached after 0.75 s.
    EXPECT_LT(Volume("Gameplay"), 0.05f);
    Seconds(6);
    // Six seconds at a fifteenth per second give 0.4. The tolerance of 0.02 allows for 0.3 s of
    // fading before the overlay was gone.
    EXPECT_NEAR(Volume("Gameplay"), 0.4f, 0.02f);
    Seconds(20);
    EXPECT_FLOAT_EQ(Volume("Gameplay"), 0.8f);

    // The home scene has no music: silence.
    ChangeTo("scene_hive");
    EXPECT_FALSE(Playing("Gameplay"));
    EXPECT_FALSE(Playing("Menu"));
    EXPECT_EQ(music->CurrentBgMusic(), QLX::AudioName::None);
    Seconds(20);

    ChangeTo("Scene_Menu");  // any letter case
    EXPECT_EQ(music->CurrentBgMusic(), QLX::AudioName::Menu);
    EXPECT_TRUE(Playing("Menu"));
    EXPECT_LT(Volume("Menu"), 0.05f);
}

// The volume has settled at 0.3 before the second change, so a value below 0.05 shows that the
// music started over instead of playing on.
TEST_F(SceneMusicTest, MenuToMenuRestartsTheMusicWithANewFadeIn) {
    ChangeTo("scene_menu");
    Seconds(25);
    ASSERT_FLOAT_EQ(Volume("Menu"), 0.3f);
    ChangeTo("scene_menu");
    EXPECT_TRUE(Playing("Menu"));
    EXPECT_LT(Volume("Menu"), 0.05f);
}

// A refused None writes its line and leaves the current music as it was.
TEST_F(SceneMusicTest, TheLoginSceneIsSilentAndNoneIsRefusedWithALine) {
    ChangeTo("scene_login");
    EXPECT_EQ(music->CurrentBgMusic(), QLX::AudioName::None);
    EXPECT_FALSE(Playing("Menu"));
    log->Clear();
    music->PlayFadeInBackgroundMusic(QLX::AudioName::None);
    EXPECT_EQ(log->Texts(host::LogType::Error), std::vector<std::string>{"Can't play bg music with NONE audioname."});
    EXPECT_EQ(music->CurrentBgMusic(), QLX::AudioName::None);
}

// Only the recorded name is checked, because Source and the helpers built on it go through the
// audio manager destroyed here.
TEST_F(SceneMusicTest, WithoutAnAudioManagerTheMusicIsOnlyRecorded) {
    host::Object::DestroyImmediate(audio);
    ChangeTo("scene_room");
    EXPECT_EQ(music->CurrentBgMusic(), QLX::AudioName::Gameplay);
    ChangeTo("scene_menu");
    EXPECT_EQ(music->CurrentBgMusic(), QLX::AudioName::Menu);
}

}  // namespace
}  // namespace velmo
