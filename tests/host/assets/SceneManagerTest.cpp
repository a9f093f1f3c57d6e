/*
 * Checks the order in which SceneManager takes down one scene and builds the next. Two registered
 * scenes each create a pair of objects whose Recorder writes its hooks into a shared journal. The
 * loaded event and the completion of each operation go into the same journal, so one comparison
 * covers the whole sequence. A load is requested first and takes effect in the following Frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/assets/SceneManager.h"
#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/LogType.h"
#include "tests/support/EngineTest.h"

namespace host {
namespace {

using Journal = std::vector<std::string>;

// Notes its hooks; its Awake also notes whether the scene's other object already exists.
class Recorder : public Behaviour {
public:
    // An empty sibling name turns the lookup in Awake off.
    Recorder(Journal* journal, std::string sibling) : journal_(journal), sibling_(std::move(sibling)) {}

protected:
    void Awake() override {
        Note("Awake");
        // The builder creates "loginA" before "loginB", so A can see B here just because the
        // Awakes wait until the builder is done.
        if (!sibling_.empty() && GameObject::Find(sibling_)) Note("Awake sees " + sibling_);
    }
    void Start() override { Note("Start"); }
    void Update() override {
        // Noting the first Update alone keeps the journal the same length however many frames
        // follow.
        if (!updated_) Note("Update");
        updated_ = true;
    }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string& what) { journal_->push_back(name() + " " + what); }
    Journal* journal_;
    std::string sibling_;
    bool updated_ = false;
};

class Scenes : public testing::EngineTest {
public:
    Scenes() {
        auto& scenes = SceneManager::Current();
        for (const char* scene : {"scene_login", "scene_menu"}) {
            // "scene_" has six characters, so "scene_login" leaves "login" and the objects become
            // "loginA" and "loginB".
            const std::string prefix = std::string(scene).substr(6);  // "login", "menu"
            // The prefix is captured by value because the builder runs at load time, long after
            // this loop has ended.
            scenes.RegisterScene(scene, [this, prefix] {
                GameObject::Create(prefix + "A")->AddComponent<Recorder>(&journal, prefix + "B");
                GameObject::Create(prefix + "B")->AddComponent<Recorder>(&journal, "");
            });
        }
        scenes.sceneLoaded.Subscribe(
            [this](const std::string& name) { journal.push_back("loaded " + name); });
    }
    // The engine must end while the journal still exists: recorders that are still alive write
    // OnDestroy into it, and this class's members are destroyed before those of EngineTest.
    ~Scenes() override { engine.reset(); }

    AsyncOperation Load(const std::string& name) {
        AsyncOperation op = SceneManager::Current().LoadSceneAsync(name);
        op.completed().Subscribe([this, name] { journal.push_back("done " + name); });
        return op;
    }

    Journal journal;
};

TEST_F(Scenes, BuildTheSceneOnALaterFrameWithAwakesThenStartsBeforeTheFirstUpdate) {
    AsyncOperation op = Load("scene_login");
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(op.progress(), 0.0f);
    EXPECT_FALSE(GameObject::Find("loginA"));
    Frame();
    EXPECT_TRUE(op.isDone());
    EXPECT_FALSE(op.failed());
    EXPECT_EQ(op.progress(), 1.0f);
    EXPECT_EQ(SceneManager::Current().activeSceneName(), "scene_login");
    // Both Awakes come before the operation's completion, which comes before sceneLoaded; the
    // Starts follow, so handlers of either event run before any Start of the new scene.
    EXPECT_EQ(journal, (Journal{"loginA Awake", "loginA Awake sees loginB", "loginB Awake",
                                "done scene_login", "loaded scene_login", "loginA Start", "loginB Start",
                                "loginA Update", "loginB Update"}));
}

TEST_F(Scenes, ReplaceEverythingButWhatIsKeptAcrossLoads) {
    Load("scene_login");
    Frame();
    GameObject* keeper = GameObject::Create("SceneManagerObject");
    // The keeper was made while scene_login was active and would go away with that scene without
    // this mark.
    Object::DontDestroyOnLoad(keeper);
    journal.clear();

    AsyncOperation op = Load("scene_menu");
    EXPECT_TRUE(GameObject::Find("loginA"));  // the old scene stays until the load runs
    Frame();
    EXPECT_TRUE(op.isDone());
    EXPECT_FALSE(GameObject::Find("loginA"));
    EXPECT_FALSE(GameObject::Find("loginB"));
    EXPECT_TRUE(GameObject::Find("menuA"));
    EXPECT_TRUE(IsAlive(keeper));
    EXPECT_EQ(SceneManager::Current().activeSceneName(), "scene_menu");
    // The old objects get OnDestroy before the first new Awake, so the two scenes' hooks do not
    // mix.
    EXPECT_EQ(journal,
              (Journal{"loginA OnDestroy", "loginB OnDestroy", "menuA Awake", "menuA Awake sees menuB",
                       "menuB Awake", "done scene_menu", "loaded scene_menu", "menuA Start", "menuB Start",
                       "menuA Update", "menuB Update"}));
}

TEST_F(Scenes, FailAnUnknownSceneWithALogLineAndLeaveTheWorld) {
    Load("scene_login");
    Frame();
    journal.clear();

    AsyncOperation op = Load("scene_nowhere");
    // The error is logged by the call itself, before a frame runs, although the operation finishes
    // as failed in the next Frame.
    const auto errors = log->Texts(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("scene_nowhere"), std::string::npos) << errors[0];
    Frame();
    EXPECT_TRUE(op.isDone());
    EXPECT_TRUE(op.failed());
    EXPECT_TRUE(GameObject::Find("loginA"));
    EXPECT_EQ(SceneManager::Current().activeSceneName(), "scene_login");
    // Completion is reported for a failed load too, but there is no "loaded" entry and no
    // OnDestroy, since the old scene stays.
    EXPECT_EQ(journal, (Journal{"done scene_nowhere"}));
}

// A coroutine keeps a reference parameter as a reference, so the journal has to outlive the task;
// the fixture's member does.
Task<> LoadAndNote(Journal& journal) {
    co_await SceneManager::Current().LoadSceneAsync("scene_menu");
    journal.push_back("awaited, active " + SceneManager::Current().activeSceneName());
}

TEST_F(Scenes, AwaitTheLoadAsATask) {
    Task<> task = LoadAndNote(journal);
    EXPECT_FALSE(task.IsCompleted());
    Frame();
    EXPECT_TRUE(task.IsCompleted());
    // The note holds the active scene's name, so finding it proves that the coroutine resumed
    // after the switch to scene_menu.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "awaited, active scene_menu"), journal.end());
}

}  // namespace
}  // namespace host
