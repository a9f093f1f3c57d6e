// The game's entry point.
#include <string>

#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"

int main(int argc, char** argv) {
    int frames = 10;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--frames") frames = std::stoi(argv[i + 1]);
    host::Engine engine;
    host::GameObject::Create("Boot");
    const int code = engine.Run(frames);
    host::Debug::Log("Velmo ran " + std::to_string(engine.time().frameCount) + " frames on the " +
                     engine.backend().name() + " backend");
    return code;
}
