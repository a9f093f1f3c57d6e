/*
 * Test doubles for the turn and find-out controllers and for the player's room challenges. The two
 * controllers turn the notifications they receive into text lines and answer queries from public
 * fields that a test sets beforehand; the challenge double answers from a map. Because the log is
 * a shared pointer, a test can give one log to several doubles and check the order of calls across
 * them.
 */
#pragma once
// Recording stand-ins for the turn controllers and the find-out controller (each call as a line), and
// today's room challenges as the test sets them.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/Mode/IFindoutTurnModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/ITurnModeController.h"
#include "game/Scripts/Network/Controllers/PlayerRoomChallenge.h"
#include "kit/ConfigSystem/CellConverter.h"

namespace velmo::testing {

using CallLog = std::shared_ptr<std::vector<std::string>>;

class RecordingTurnController : public ITurnModeController {
public:
    CallLog calls = std::make_shared<std::vector<std::string>>();
    // Starts each logged line, so that several instances writing to one log can be told apart.
    // With the default, a fill of shadow 7 reads "turn filled 7".
    std::string name = "turn";
    bool complete = false;
    std::vector<QLXDecoShadow> turn;

    void Init(const ConfigRoomRecord& record, const std::vector<QLXDecoShadow>& shadows) override {
        calls->push_back(name + " Init " + std::to_string(record.Id) + " " + CellConverter::KeyText(record.PlayMode) +
                         " deco " + std::to_string(record.DecoEachTurn) + " shadow " +
                         std::to_string(record.ShadowEachTurn) + " of " + std::to_string(shadows.size()));
    }
    void OnFillShadowSuccess(const QLXDecoShadow& shadow) override {
        calls->push_back(name + " filled " + std::to_string(shadow.Id));
    }
    bool IsCompleteAllTurns() const override { return complete; }
    std::vector<QLXDecoShadow> LstShadowNeedFill() const override { return turn; }
};

class RecordingFindoutController : public IFindoutTurnModeController {
public:
    CallLog calls = std::make_shared<std::vector<std::string>>();
    bool chooses = true;  // what Init answers

    bool Init(const ConfigFindoutRecord& record, const std::vector<QLXDecoShadow>& shadows) override {
        // Logged ahead of the answer, so a refused Init leaves its line too.
        calls->push_back("findout Init " + std::to_string(record.Id) + " of " + std::to_string(shadows.size()));
        return chooses;
    }
    void OnFindShadowSuccess() override { calls->push_back("findout found"); }
};

class FakeChallenge : public PlayerRoomChallenge {
public:
    using Data = PlayerRoomChallenge::RoomChallengeData;
    std::map<int, Data> today;

    // Looks up the map key, not the ID inside the data. The pointer leads to the map's own entry
    // and holds until that entry is erased; adding other days does not move it.
    const Data* GetRoomData(int id) const override {
        const auto found = today.find(id);
        return found == today.end() ? nullptr : &found->second;
    }
    static Data Day(int id, std::string mode, int amountDeco, int amountShadow) {
        Data day;
        day.ID = id;
        day.Mode = std::move(mode);
        day.AmountDeco = amountDeco;
        day.AmountShadow = amountShadow;
        return day;
    }
};

}  // namespace velmo::testing
