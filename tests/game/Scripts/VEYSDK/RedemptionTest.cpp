/*
 * Checks what a redemption answer from the channel does: which resource is granted, with what
 * number and source, and which toast the player sees. The fixture starts the glue, builds the UI
 * and creates a PlayerDatabase whose parts write grants down instead of paying them. Each test
 * feeds answers to the back end's OnRedeemResult through Answer, which steps frames and gathers
 * the toasts in alerts, while the parts fill grants. Where an answer must be reported as an error,
 * the log is checked as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"
#include "host/text/LocalizationTable.h"
#include "tests/game/Scripts/VEYSDK/PublisherGlueTest.h"

namespace velmo::testing {
namespace {

using Strings = std::vector<std::string>;

// Parts that write each grant they are asked for.
class RecordingProperty : public PlayerProperty {
public:
    explicit RecordingProperty(Strings& grants) : grants_(grants) {}
    bool AddCoin(int n, const std::string& s, bool) override { return Note("coin", n, s); }
    bool AddGem(int n, const std::string& s, bool) override { return Note("gem", n, s); }
    bool AddWood(int n, const std::string& s, bool) override { return Note("wood", n, s); }
    bool AddVoucher(int n, const std::string& s, bool) override { return Note("voucher", n, s); }
    bool refuse = false;

private:
    // The request is written before the refusal applies, so a refused grant still appears in the
    // list. AddCoin with 500 and the source RedemptionCode gives "coin 500 RedemptionCode"; the
    // bool argument is not recorded.
    bool Note(const std::string& what, int n, const std::string& source) {
        grants_.push_back(what + " " + std::to_string(n) + " " + source);
        return !refuse;
    }
    Strings& grants_;
};

class RecordingEnergy : public PlayerEnergy {
public:
    explicit RecordingEnergy(Strings& grants) : grants_(grants) {}
    bool AddEnergy(int n, const std::string& s, bool) override {
        grants_.push_back("energy " + std::to_string(n) + " " + s);
        return true;
    }

private:
    Strings& grants_;
};

class Redemption : public PublisherGlueTest {
public:
    Redemption() {
        StartGlue();
        BuildUiRoot();
        PlayerDatabase::Parts parts;
        auto property = std::make_unique<RecordingProperty>(grants);
        properties = property.get();
        parts.Properties = std::move(property);
        parts.Energy = std::make_unique<RecordingEnergy>(grants);
        host::GameObject::Create("PlayerDatabase")->AddComponent<PlayerDatabase>(std::move(parts));
        // Start-up lines are dropped here, because some tests count the error lines exactly.
        log->Clear();
    }
    // The save loader is set through a static call, so it would outlast this fixture; an empty one
    // is put in its place.
    ~Redemption() override { BaseModel::SetSaveLoader({}); }

    // The answer as the channel sends it; its toasts are added to `alerts`, then left to go.
    void Answer(int number, const std::string& type, const std::string& message) {
        fake->OnRedeemResult(number, type, message, "[]");
        // The toast is read after 36 frames, and 150 more let it go, so the next answer does not
        // collect it a second time.
        Frames(36);
        for (const std::string& alert : Alerts()) alerts.push_back(alert);
        Frames(150);
    }

    Strings alerts;
    Strings grants;
    RecordingProperty* properties = nullptr;
};

// The number and type are ones that pay 500 coins in the next test, so only the message can cause
// the refusal. Capitals and a trailing space both count as a mismatch.
TEST_F(Redemption, OnlyExactlySuccessIsAValidCode) {
    for (const char* message : {"Success", "fail", "", "success "}) {
        Answer(500, "tmkqjb", message);
        EXPECT_TRUE(grants.empty()) << message;
    }
    EXPECT_EQ(alerts.size(), 4u);
    for (const std::string& alert : alerts) EXPECT_EQ(alert, "Error: txtCouponInvalid") << alert;
}

TEST_F(Redemption, EachPropTypeGrantsItsNumberWithTheRedemptionSource) {
    Answer(500, "tmkqjb", "success");
    Answer(3, "tmkqdjq", "success");
    Answer(20, "tmkqzs", "success");
    Answer(5, "tmkqtl", "success");
    Answer(40, "tmkqmt", "success");
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(grants, (Strings{"coin 500 RedemptionCode", "voucher 3 RedemptionCode", "gem 20 RedemptionCode",
                               "energy 5 RedemptionCode", "wood 40 RedemptionCode"}));
    EXPECT_EQ(alerts, Strings(5, "Normal: txtCouponValid"));
}

TEST_F(Redemption, TheValidAlertComesFromTheLocalisedTerm) {
    auto table = std::make_shared<host::LocalizationTable>();
    ASSERT_TRUE(table->Load("Term\ten\nSettingPopup/txtCouponValid\tGift received!\n"));
    LingoLocalizationManager::UseTable(table);
    Answer(500, "tmkqjb", "success");
    // The table is set through a static call, so it is taken out again before the check; later
    // tests expect the bare term names.
    LingoLocalizationManager::UseTable(nullptr);
    EXPECT_EQ(alerts, Strings{"Normal: Gift received!"});
}

TEST_F(Redemption, AnUnknownPropTypeOrANumberBelowOneShowsTheInvalidAlertAndGrantsNothing) {
    struct Case {
        int number;
        std::string type;
    };
    for (const Case& c : {Case{500, "tmkqxx"}, Case{0, "tmkqjb"}, Case{-5, "tmkqzs"}, Case{5, "TMKQJB"}}) {
        // Cleared for each case, so the single error expected below belongs to this answer alone.
        log->Clear();
        Answer(c.number, c.type, "success");
        const Strings errors = log->Texts(host::LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << c.type;
        EXPECT_NE(errors[0].find("\"" + c.type + "\""), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(std::to_string(c.number)), std::string::npos) << errors[0];
    }
    EXPECT_TRUE(grants.empty());
    EXPECT_EQ(alerts.size(), 4u);
    for (const std::string& alert : alerts) EXPECT_EQ(alert, "Error: txtCouponInvalid");
}

TEST_F(Redemption, AGrantThePartRefusesIsLoggedAndShowsTheInvalidAlert) {
    // The part now returns false from its Add methods, so the alert has to follow the grant's
    // result and not just the valid code.
    properties->refuse = true;
    Answer(500, "tmkqjb", "success");
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
    EXPECT_EQ(alerts, Strings{"Error: txtCouponInvalid"});
}

}  // namespace
}  // namespace velmo::testing
