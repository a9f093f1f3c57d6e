#pragma once
// The purchases ledger and the publisher glue of LedgerFixture with the packed skin (so cards and popups
// build as in the game), a shop table of real-money packs a test lays out, and the product list rebuilt
// from it.

#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "host/assets/Resources.h"
#include "tests/game/Scripts/Network/Controllers/LedgerFixture.h"
#include "tests/support/BuildTree.h"

namespace velmo::testing {

class PackFixture : public LedgerFixture {
protected:
    PackFixture() { host::Resources::Current().SetRoot(host::testing::StreamingAssetsDir()); }

    // One Package row: id, name, price, rewards, product id, discount, pack kind.
    static std::string Pack(int id, const std::string& name, const std::string& price, const std::string& rewards,
                            const std::string& product, int discount, const std::string& kind) {
        return std::to_string(id) + "\t" + name + "\tPackage\t1\t" + price + "\tfalse\t" + rewards + "\t" + product +
               "\tConsumable\t" + std::to_string(discount) + "\t" + std::to_string(id) + "\t" + kind;
    }
    // The table holds exactly these rows; the product list follows it.
    void UsePacks(const std::vector<std::string>& rows) {
        ConfigManager::ConfigShop().Clear();
        LoadShop(rows);
        iap->BuildProductsModelVEYSDK();
    }
    const ConfigShopRecord* Row(int id) { return ConfigManager::ConfigShop().GetById(id); }
    long Count(std::string_view part) {
        long n = 0;
        for (const std::string& line : log->Texts())
            if (line.find(part) != std::string::npos) ++n;
        return n;
    }
};

}  // namespace velmo::testing
