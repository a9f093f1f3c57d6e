/*
 * Builds the scene the notice tests run in: loaded player data, a small decoration table, a
 * NoticeManager and a canvas for badges. The constructor does not call Init() on the hub, so a
 * test can first complete rooms or claim gifts and then choose when the hub starts. MakeBadge()
 * wires a UINotice under the canvas and returns a Badge whose queries read the live objects, while
 * PlayChallenge() moves the challenge data forward.
 */
#pragma once
// A data hub of real parts over small room, challenge and decoration tables (ProgressFixture), the notice
// hub on its own object, and badges to watch: a UINotice made on a canvas with its icon and text.

#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "game/Scripts/Notice/UINotice.h"
#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/Configs/ConfigFixtureTables.h"
#include "tests/game/Scripts/Network/Controllers/ProgressFixture.h"

namespace velmo::testing {

// The using lines stand in the public section because the event table in NoticeHubTest.cpp reaches
// room() and hub through a NoticeRaises&, and a test class may not use protected members through a
// reference to its base.
class NoticeFixture : public ProgressFixture {
public:
    using ProgressFixture::challenge;
    using ProgressFixture::hub;
    using ProgressFixture::room;

    // Decorations 2001 and 2003 of theme 5, 2002 of theme 6.
    NoticeFixture() {
        for (PlayerPart* part : std::vector<PlayerPart*>{&hub->Properties(), &hub->Inventory(), &hub->Room(),
                                                         &hub->Challenge(), &hub->Findout()})
            Load(*part);
        // Every row ends in a tab: it leaves the thirteenth cell, FLColliderRects, empty but
        // present, so rows and header have the same number of cells.
        ConfigManager::ConfigDeco().LoadFromString(TableText(
            "Id\tName\tThemeId\tIsWallHang\tSortingLayerName\tSizeX\tSizeY\tSizeZ\tSymmetric\tBackLikeFront\t"
            "CanInAreaFaces\tColliderLayer\tFLColliderRects",
            {"2001\tChair\t5\tfalse\tIndoor\t1\t1\t1\tfalse\tfalse\t2\tIndoor\t",
             "2002\tLamp\t6\tfalse\tIndoor\t1\t1\t1\tfalse\tfalse\t2\tIndoor\t",
             "2003\tTable\t5\tfalse\tIndoor\t1\t1\t1\tfalse\tfalse\t2\tIndoor\t"}));
        notices = host::GameObject::Create("Notices")->AddComponent<NoticeManager>();
        canvas = host::DefaultControls::CreateCanvas("Canvas");
    }

    // Holds plain pointers and owns nothing, so a copy watches the same objects and is valid only
    // as long as they and the fixture live.
    struct Badge {
        UINotice* notice = nullptr;
        host::Image* icon = nullptr;
        host::Text* text = nullptr;
        host::GameObject* gacha = nullptr;

        bool Shown() const { return icon->gameObject()->activeSelf(); }
        bool TextShown() const { return text->gameObject()->activeSelf(); }
        bool GachaShown() const { return gacha->activeSelf(); }
        // "New", "Warn" or "" while hidden.
        std::string Look() const {
            if (!Shown()) return "";
            // Sprites are told apart by address, not by content. "?" means shown with neither
            // look, so a comparison with "New" or "Warn" fails visibly.
            return icon->sprite() == &looks->newLook ? "New" : icon->sprite() == &looks->warnLook ? "Warn" : "?";
        }
        const std::string& Text() const { return text->text(); }
        const NoticeFixture* looks = nullptr;
    };

    // A badge with the three lists, started (so subscribed) at the next frame.
    Badge MakeBadge(std::vector<Notice> newNotices, std::vector<Notice> warnNotices = {},
                    std::vector<Notice> gachaNotices = {}) {
        Badge badge;
        badge.looks = this;
        host::GameObject* root = host::DefaultControls::CreateUIObject("Badge", canvas->transform());
        badge.icon = host::DefaultControls::CreateImage("Icon", root->transform());
        badge.text = host::DefaultControls::CreateText("Count", root->transform());
        badge.gacha = host::DefaultControls::CreateImage("Gacha", root->transform())->gameObject();
        badge.notice = root->AddComponent<UINotice>();
        // Setting the fields after AddComponent is early enough because the badge starts at the
        // next frame; a test has to run that frame before it reads the badge.
        badge.notice->icon = badge.icon;
        badge.notice->text = badge.text;
        badge.notice->gachaIcon = badge.gacha;
        badge.notice->spriteNew = &newLook;
        badge.notice->spriteWarn = &warnLook;
        badge.notice->newNotices = std::move(newNotices);
        badge.notice->warnNotices = std::move(warnNotices);
        badge.notice->gachaNotices = std::move(gachaNotices);
        return badge;
    }

    // Completes that many more of today's challenge rooms, then claims that many gifts.
    void PlayChallenge(int completed, int received) {
        // Rooms already completed are skipped and use up none of the number. Asking for more than
        // are left completes what there is and drops the rest.
        for (const auto& r : challenge().GetCurrentListRoomChallenge())
            if (completed > 0 && !r.IsCompleted) {
                challenge().HandleCompletedRoom(r.ID);
                --completed;
            }
        // Read once before the loop, so milestones continue from those already claimed: with 2
        // claimed and received 1, milestone 3 is saved.
        const int claimed = static_cast<int>(challenge().GetListIndexRoomReceived().size());
        for (int i = 0; i < received; ++i) challenge().SaveMilestoneReceive(claimed + i + 1);
    }

    NoticeManager* notices = nullptr;
    host::Canvas* canvas = nullptr;
    // Both looks have the same shape, which is enough since Look() compares addresses.
    host::Sprite newLook{"new", nullptr, host::Sprite::Settings{host::Rect(0, 0, 16, 16), {0.5f, 0.5f}, 100, {}}};
    host::Sprite warnLook{"warn", nullptr, host::Sprite::Settings{host::Rect(0, 0, 16, 16), {0.5f, 0.5f}, 100, {}}};
};

}  // namespace velmo::testing
