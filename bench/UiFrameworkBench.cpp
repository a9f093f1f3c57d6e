// UI framework costs: the word filter on a typed text against a long word list (patterns compiled once,
// and compiled again on every call as a list bound by reference would need), and a frame of 200 UI
// elements following world objects (all still, and all moving).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "host/text/Regex.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "ui-framework/UI/Scripts/Utils/UIFollowTarget/UIFollowTarget.h"
#include "ui-framework/Utils/BadWordExtension/BadWordExtension.h"

namespace {

using tarn::utils::BadWordExtension;

// 1,000 distinct five-letter words.
std::vector<std::string> WordList() {
    std::vector<std::string> words;
    for (int i = 0; i < 1000; ++i) {
        std::string w = "q";
        for (int n = i, k = 0; k < 4; ++k, n /= 26) w += static_cast<char>('a' + n % 26);
        words.push_back(w);
    }
    return words;
}

// 200 characters of ordinary chat with two listed words in it.
std::string ChatText() {
    std::string text = "hello there, this is a friendly message with a qbaaa word and some punctuation! ";
    while (text.size() < 200) text += "and more words, qcaaa too. ";
    return text.substr(0, 200);
}

void BM_FilterBadwords(benchmark::State& state) {
    BadWordExtension::Reset();
    BadWordExtension::Init(WordList());
    const std::string text = ChatText();
    for (auto _ : state) benchmark::DoNotOptimize(BadWordExtension::FilterBadwords(text));
    BadWordExtension::Reset();
}
BENCHMARK(BM_FilterBadwords)->Unit(benchmark::kMillisecond);

void BM_FilterBadwordsRebuildingPatterns(benchmark::State& state) {
    const std::vector<std::string> words = WordList();
    const std::string text = ChatText();
    for (auto _ : state) {
        std::string out = text;
        for (const std::string& word : words)
            out = host::Regex(BadWordExtension::AddRegex(word), BadWordExtension::Options).Replace(out, "*beep*");
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_FilterBadwordsRebuildingPatterns)->Unit(benchmark::kMillisecond);

// 200 labels on an overlay canvas, each over a world object.
struct Followers {
    Followers()
        : engine(host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}) {
        host::Screen::SetResolution(1080, 1920);
        auto* camera = host::GameObject::Create("Main Camera")->AddComponent<host::Camera>();
        camera->SetMain(true);
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("hud");
        for (int i = 0; i < 200; ++i) {
            host::Transform* target = host::GameObject::Create("target")->transform();
            target->SetPosition({static_cast<float>(i % 20) * 0.3f - 3, static_cast<float>(i / 20) - 5, 0});
            targets.push_back(target);
            host::GameObject* label = host::DefaultControls::CreateUIObject("label", canvas->transform());
            label->AddComponent<tarn::ui::UIFollowTarget>()->target = target;
        }
        engine.Step(1.0 / 60.0);
    }
    host::Engine engine;
    std::vector<host::Transform*> targets;
};

void BM_FollowTargetFrame(benchmark::State& state) {
    Followers scene;
    const bool moving = state.range(0) != 0;
    float step = 0;
    for (auto _ : state) {
        if (moving) {
            step += 0.001f;
            for (host::Transform* t : scene.targets) t->Translate({step, 0, 0});
        }
        scene.engine.Step(1.0 / 60.0);
    }
    state.SetLabel(moving ? "moving" : "still");
}
BENCHMARK(BM_FollowTargetFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same frame without the followers, for what the engine's own frame costs.
void BM_FollowTargetFrameBaseline(benchmark::State& state) {
    host::Engine engine(host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()});
    host::Screen::SetResolution(1080, 1920);
    host::GameObject::Create("Main Camera")->AddComponent<host::Camera>()->SetMain(true);
    host::DefaultControls::CreateCanvas("hud");
    for (auto _ : state) engine.Step(1.0 / 60.0);
}
BENCHMARK(BM_FollowTargetFrameBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
