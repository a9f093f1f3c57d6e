#pragma once
// An engine with fresh streaming-assets and resources folders, and a writer of small bundle folders.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace velmo::testing {

class AtlasFixture : public host::testing::EngineTest {
public:
    AtlasFixture();
    ~AtlasFixture() override;

    // A bundle <streaming-assets>/Android/<name>.bundle holding 1x1 sprites and texts ("<text> of <name>"),
    // its atlas named `atlasName` (the bundle's name unless given).
    void WriteBundle(const std::string& name, const std::vector<std::string>& sprites,
                     const std::vector<std::string>& texts = {}, const std::string& atlasName = {});
    // A bundle holding only text assets, each name with its own content.
    void WriteTextBundle(const std::string& name, const std::map<std::string, std::string>& texts);
    // A built-in resource folder at `path` ("UI/Loading") of the same form.
    void WriteResource(const std::string& path, const std::vector<std::string>& sprites,
                       const std::vector<std::string>& texts = {});

    // A bundle folder of the same form anywhere (a server's copy).
    static void WriteFolder(const std::filesystem::path& folder, const std::string& name,
                            const std::string& atlas, const std::vector<std::string>& sprites,
                            const std::vector<std::string>& texts,
                            const std::map<std::string, std::string>& contents = {});

private:
    std::filesystem::path root_;
};

}  // namespace velmo::testing
