/*
 * Keeps the application's values in one ApplicationState service on the current engine, which the
 * static methods reach through state(). Quitting and boot time are not stored there but asked of
 * the engine itself. Links and the clipboard pass through callbacks the backend may plug in, with
 * the state's own members as record or fallback.
 */
#include "host/device/Application.h"

#include <utility>

#include "host/core/Engine.h"

namespace host {

namespace {

// Only the starting value of platform; IPhonePlayer is not among the choices and comes only
// through SetPlatform.
constexpr RuntimePlatform kBuildPlatform =
#if defined(__ANDROID__)
    RuntimePlatform::Android;
#elif defined(__APPLE__)
    RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    RuntimePlatform::WindowsPlayer;
#else
    RuntimePlatform::LinuxPlayer;
#endif

struct ApplicationState final : EngineService {
    std::string version = "1.0";
    int versionCode = 1;
    std::string identifier;
    RuntimePlatform platform = kBuildPlatform;
    Application::UrlOpener opener;
    std::vector<std::string> opened;
    Application::Clipboard clipboard;
    std::string copyBuffer;
};

ApplicationState& state() {
    return Engine::Current().Service<ApplicationState>();
}

}  // namespace

std::string Application::version() {
    return state().version;
}
void Application::SetVersion(std::string version) {
    state().version = std::move(version);
}
int Application::versionCode() {
    return state().versionCode;
}
void Application::SetVersionCode(int code) {
    state().versionCode = code;
}
std::string Application::identifier() {
    return state().identifier;
}
void Application::SetIdentifier(std::string identifier) {
    state().identifier = std::move(identifier);
}
RuntimePlatform Application::platform() {
    return state().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    state().platform = platform;
}

void Application::Quit(int exitCode) {
    Engine::Current().Quit(exitCode);
}

bool Application::isQuitting() {
    const Engine& e = Engine::Current();
    // A request counts even before the engine has begun quitting, so both are asked.
    return e.quitRequested() || e.IsQuitting();
}

void Application::OpenURL(const std::string& url) {
    auto& s = state();
    // Recorded first, so the link is listed even if the opener throws.
    s.opened.push_back(url);
    if (s.opener) s.opener(url);
}

void Application::SetUrlOpener(UrlOpener opener) {
    state().opener = std::move(opener);
}
const std::vector<std::string>& Application::openedUrls() {
    return state().opened;
}

std::string Application::systemCopyBuffer() {
    auto& s = state();
    // Reading and writing fall back to copyBuffer separately, so a backend has to plug in both get
    // and set for a read to return what was last written.
    return s.clipboard.get ? s.clipboard.get() : s.copyBuffer;
}

void Application::SetSystemCopyBuffer(const std::string& text) {
    auto& s = state();
    if (s.clipboard.set)
        s.clipboard.set(text);
    else
        s.copyBuffer = text;
}

void Application::SetClipboard(Clipboard clipboard) {
    state().clipboard = std::move(clipboard);
}

double Application::timeSinceBoot() {
    return Engine::Current().clock().SecondsSinceBoot();
}

}  // namespace host
