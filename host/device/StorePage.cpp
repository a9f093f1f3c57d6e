/*
 * Turns a package name into a store address and passes it to the application to open. A request is
 * recorded before its name is checked, so a refused one stays in the list with an empty url.
 */
#include "host/device/StorePage.h"

#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/device/Application.h"

namespace host {

StorePage& StorePage::Instance() { return Engine::Current().Service<StorePage>(); }

bool StorePage::IsPackageName(const std::string& identifier) {
    if (identifier.empty() || identifier.front() == '.' || identifier.back() == '.') return false;
    char previous = 0;
    for (char c : identifier) {
        const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!word && c != '.') return false;
        // With the outer dots refused above, this leaves no empty part: "a.b" passes, "a..b" fails
        // at the second dot.
        if (c == '.' && previous == '.') return false;
        previous = c;
    }
    return true;
}

bool StorePage::OpenAppPage() { return OpenPackagePage(Application::identifier()); }

bool StorePage::OpenPackagePage(const std::string& identifier) {
    Request& request = requests_.emplace_back(Request{identifier, {}});
    if (!IsPackageName(identifier)) {
        Debug::LogError("StorePage: not a package name: " + identifier);
        return false;
    }
    request.url = kStoreAddress + identifier;
    Application::OpenURL(request.url);
    return true;
}

}  // namespace host
