/*
 * Plays two stretches of the find-out room on the real renderer and judges them by comparing
 * pictures taken before and after an action. The first test finds an item, taps wrongly three
 * times and asks for a hint; the second goes through the reward cards after a win until all four
 * are turned. The helpers work out tap points from the game's own lists, so the tests do not
 * depend on where a seed puts the decorations. The text table and the save loader are set through
 * static calls and are cleared at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>
#include <set>
#include <utility>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Models/BaseModel.h"
#include "game/Scripts/Network/SyncData/CofferSaveLoader.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIRoomResultCard.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "host/core/Random.h"
#include "host/render/Camera.h"
#include "host/render/SpriteRenderer.h"
#include "host/ui/RectTransform.h"
#include "tests/sdl/ShippedRoomScene.h"
#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"
#include "host/storage/StorageService.h"

namespace velmo {
namespace {

// Pixels of the rectangle that differ between two shots.
int Changed(const host::PixelImage& a, const host::PixelImage& b, int x0, int y0, int x1, int y1) {
    // Looks at every second pixel in both directions, so the count is about a quarter of the area:
    // the whole 540 x 960 window gives at most 129600. The far edges are left out, and y counts
    // rows from the top, unlike screen points.
    int changed = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) changed += a.PixelRGBA(x, y) != b.PixelRGBA(x, y);
    return changed;
}

// The point is in screen space with y up, as OnFindoutTap takes it. It has to be flipped before it
// is used as a row of a picture.
host::Vector2 ScreenPointOf(const RoomSceneBuilder::Objects& o, const QLXDeco& deco) {
    const host::Vector3 p = o.mainCamera->WorldToScreenPoint(deco.Spr()->bounds().center);
    return {p.x, p.y};
}

// A point over a deco of the first tray entry not found yet.
std::optional<host::Vector2> WantedPoint(const RoomSceneBuilder::Objects& o) {
    // Walks the tray in order and returns the first match. An item is matched by id and colour
    // together, since the same id in another colour is a different item. Shadows without a deco
    // are passed over, and with nothing left to find the result is empty.
    for (const auto& entry : o.tray->LstInfos) {
        if (entry->isFound) continue;
        for (const QLXDecoShadow& s : o.game->DecosShadowNeeded())
            if (s.Deco() && s.Id == entry->Id && s.Color == entry->Color) return ScreenPointOf(o, *s.Deco());
    }
    return std::nullopt;
}

// A point over a deco that is not wanted.
std::optional<host::Vector2> UnwantedPoint(const RoomSceneBuilder::Objects& o) {
    // The wanted pairs are gathered first, so that a second copy of a wanted item is not taken for
    // a wrong tap.
    std::set<std::pair<int, int>> wanted;
    for (const QLXDecoShadow& s : o.game->DecosShadowNeeded()) wanted.insert({s.Id, s.Color});
    for (const QLXDecoShadow& s : o.game->ListDecoShadows()) {
        if (!s.Deco() || wanted.count({s.Id, s.Color})) continue;
        const host::Vector2 p = ScreenPointOf(o, *s.Deco());
        // Keeps the tap away from the top and bottom of the screen. The tray fills picture rows
        // 810 to 960, which are screen y 0 to 150, well below this band.
        if (p.y > 300 && p.y < 800) return p;
    }
    return std::nullopt;
}

// The find-out room on the real renderer: the room complete with four wanted items in the tray, a found
// item flying back and then ticked, the cross and the "-5s" of a third wrong tap, and a hinted deco.
TEST(RoomFindoutScreenshot, TheFindOutRoomFromItsTrayToAFindAPenaltyAndAHint) {
    testing::ShippedRoomScene room;
    if (!room.Available()) GTEST_SKIP() << "no packed maps at " << host::testing::StreamingAssetsDir();
    // Seeded before the room is opened, so whatever the opening draws from host::Random comes out
    // the same on each run.
    host::Random::InitState(21);
    LingoLocalizationManager::LoadBuiltInTable();
    ASSERT_TRUE(room.OpenFindout(100000));
    RoomSceneBuilder::Objects& o = room.objects;
    // The pause overlay is switched off and the timer started by hand, which puts the room in play
    // without its usual start.
    o.pauseOverlay->SetActive(false);
    o.timer->Play();
    room.Step(30);
    FillShadowGame& game = *o.game;
    EXPECT_EQ(o.tray->LstInfos.size(), 4u);
    const host::PixelImage start = room.Shot("room_findout_start.png");

    const std::optional<host::Vector2> wanted = WantedPoint(o);
    ASSERT_TRUE(wanted);
    game.OnFindoutTap(*wanted);
    // The find counts at the tap itself, before the item has flown to the tray.
    EXPECT_EQ(game.FillCount, 1);
    // Twelve steps catch the item on its way, and the forty after that shot let it land, so the
    // two pictures show different stages of one find.
    room.Step(12);
    const host::PixelImage flight = room.Shot("room_findout_flight.png");
    EXPECT_GT(Changed(start, flight, 0, 0, 540, 960), 50) << "the item in the air";
    room.Step(40);
    const host::PixelImage tick = room.Shot("room_findout_tick.png");
    // Only the tray's rows are compared, so a change elsewhere in the room cannot pass for the
    // tick.
    EXPECT_GT(Changed(start, tick, 0, 810, 540, 960), 20) << "the tray's tick";

    const std::optional<host::Vector2> wrong = UnwantedPoint(o);
    ASSERT_TRUE(wrong);
    // Read just before the taps, so the difference covers only the short stretch in which they
    // happen.
    const int before = o.timer->TimeLeft();
    for (int i = 0; i < 3; ++i) {
        game.OnFindoutTap(*wrong);
        room.Step(6);
    }
    // Three wrong taps cost one penalty between them, not one each.
    EXPECT_EQ(before - o.timer->TimeLeft(), FillShadowGame::kPenaltyAmount);
    room.Step(10);
    room.Shot("room_findout_penalty.png");

    auto* hint = dynamic_cast<FillShadowGameHint*>(game.scene().HintController.Get());
    ASSERT_TRUE(hint);
    const auto shown = hint->ShowHintFindout(hint->GetListCanHintFindout(1));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown.front());
    // Taken after the hint is asked for but before its glow has risen, so the comparison below
    // shows the glow and not the earlier penalty.
    const host::PixelImage unlit = room.Shot("room_findout_before_hint.png");
    room.Step(50);  // the glow has come up
    const host::PixelImage hinted = room.Shot("room_findout_hint.png");
    const host::Vector2 at = ScreenPointOf(o, *shown.front()->Deco());
    // Turns the screen point into a picture row by flipping y. The square around it is 30 pixels
    // wide and is sampled at 225 points, of which more than 10 must differ.
    const int x = static_cast<int>(at.x), y = 960 - static_cast<int>(at.y);
    EXPECT_GT(Changed(unlit, hinted, x - 15, y - 15, x + 15, y + 15), 10) << "the hinted deco glows";
    LingoLocalizationManager::UseTable(nullptr);
}


// The reward cards after the win: four face down, the free pick at the top with its buttons, a decoration
// card and a currency card face up, and the final arrangement of four.
TEST(RoomFindoutScreenshot, TheRewardCardsFromFaceDownToTheFinalArrangement) {
    testing::ShippedRoomScene room;
    if (!room.Available()) GTEST_SKIP() << "no packed maps at " << host::testing::StreamingAssetsDir();
    host::Random::InitState(23);
    host::testing::TempFolder data;
    // Storage is pointed at a temporary folder before the player's parts are initialised, so what
    // they save stays out of the real data.
    room.engine->Service<host::StorageService>().Configure(host::DataFolders::Under(data.path()));
    LingoLocalizationManager::LoadBuiltInTable();
    ASSERT_TRUE(room.OpenFindout(100000));
    RoomSceneBuilder::Objects& o = room.objects;
    o.pauseOverlay->SetActive(false);
    o.timer->SetupWinGame();  // as the win leaves it
    host::GameObject* coffer = host::GameObject::Create("Coffer");
    coffer->AddComponent<CofferSetting>();
    // The loader is in place before the parts are created and initialised, as it is shared by them
    // through BaseModel.
    BaseModel::SetSaveLoader(host::Ref<CofferSaveLoader>(coffer->AddComponent<CofferSaveLoader>()));
    PlayerDatabase* hub = coffer->AddComponent<PlayerDatabase>();
    // The parts are initialised one after another, each given up to 50 steps to finish before the
    // next begins.
    for (PlayerPart* part : std::vector<PlayerPart*>{&hub->Properties(), &hub->Findout(), &hub->Inventory(), &hub->Energy()}) {
        const host::Task<> init = part->Init();
        for (int i = 0; i < 50 && !init.IsCompleted(); ++i) room.Step(1);
    }
    UIRoomViewManager::Instance()->ShowView(UIRoomViewManager::RoomViewType::RoomCards,
                                            std::make_shared<UIRoomResultCard::Param>());
    room.Step(40);
    UIRoomResultCard& cards = *o.cards;
    const host::PixelImage down = room.Shot("room_cards_face_down.png");
    // The captions keep a margin inside their panels, however long the line.
    for (const char* path : {"State1/Title", "State1/BottomTexts", "State1/GuideText"}) {
        SCOPED_TRACE(path);
        host::Transform* panel = cards.transform()->Find(path);
        ASSERT_TRUE(panel && panel->Find("Text"));
        const host::Rect outer = static_cast<host::RectTransform*>(panel)->rect();
        const host::Rect inner = static_cast<host::RectTransform*>(panel->Find("Text"))->rect();
        // The difference in width is the left and right margins together.
        EXPECT_NEAR(outer.width - inner.width, 32, 0.5f);
    }
    // The first pick is free, so no voucher is added for it.
    cards.OnCardTapped(1);
    room.Step(120);
    const host::PixelImage first = room.Shot("room_cards_first_pick.png");
    EXPECT_GT(Changed(down, first, 0, 300, 540, 700), 500) << "the cards moved";
    EXPECT_TRUE(cards.layout().btnClaim->gameObject()->activeInHierarchy());
    // The next three turned, each paid with vouchers.
    for (int k : {0, 2, 3}) {
        // The voucher comes first, then the request for another draw, then the tap on the card.
        // Together with card 1 above, the indexes 0, 2 and 3 turn each of the four cards once.
        hub->Properties().AddVoucher(QLXDefine::FindOutAdsVoucherDrawNext, "test");
        cards.OnDrawNext();
        cards.OnCardTapped(k);
        // The last wait is shorter, so the pick count is read soon after the fourth card and the
        // change to the final arrangement is left to the longer wait below.
        room.Step(k == 3 ? 40 : 120);
        if (k == 0) room.Shot("room_cards_two_up.png");
    }
    EXPECT_EQ(cards.PickTime(), 4);
    room.Step(200);  // the final arrangement comes 2 s after the fourth pick
    EXPECT_TRUE(cards.layout().state2->activeInHierarchy());
    room.Shot("room_cards_final.png");
    // Cleared while the room still exists, because the static holder would otherwise keep a
    // reference to a component of this scene.
    BaseModel::SetSaveLoader({});
    LingoLocalizationManager::UseTable(nullptr);
}

}  // namespace
}  // namespace velmo
