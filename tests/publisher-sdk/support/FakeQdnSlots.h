#pragma once
// Stand-ins of a mini-game platform's ad slots: each slot records what the controller asks of it
// ("load(id)", "show(data)", "show(top,data)", "show(1,2,data)", "hide") into one shared journal, and the
// test makes it answer through OnLoad, OnShow, OnClose, OnClick and RewardCallBack. The factory makes one
// slot per type on first ask, or none for the types it is told to refuse.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "publisher-sdk/WEBGL/QdnAdInterface.h"
#include "publisher-sdk/WEBGL/QdnManageAdInterface.h"

namespace VeySDK::testing {

class FakeQdnSlot : public QdnAdInterface {
public:
    FakeQdnSlot(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}

    void load(const std::string& unitId) override { Note("load(" + unitId + ")"); }
    void show() override { Note("show(" + gamedata + ")"); }
    void show(const std::string& position) override { Note("show(" + position + "," + gamedata + ")"); }
    void show(float x, float y) override {
        Note("show(" + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) + "," +
             gamedata + ")");
    }
    void hide() override { Note("hide"); }

private:
    void Note(const std::string& what) { journal_.push_back(name_ + "." + what); }
    std::string name_;
    std::vector<std::string>& journal_;
};

class FakeQdnFactory : public QdnManageAdInterface {
public:
    static std::string Name(QdnAdType type) {
        static const char* names[] = {"Splash",       "Banner",        "Interst",      "Reward",
                                      "HiddenVideo",  "NativeBig",     "FloatIcon",    "NativeLucency",
                                      "NativeBanner", "NativeInterst", "NativeSplash", "InterstVideo"};
        return names[static_cast<int>(type)];
    }

    std::shared_ptr<QdnAdInterface> QdnAd(QdnAdType type) override {
        if (refused.count(type)) return nullptr;
        auto& slot = slots[type];
        if (!slot) slot = std::make_shared<FakeQdnSlot>(Name(type), journal);
        return slot;
    }
    FakeQdnSlot& Slot(QdnAdType type) { return static_cast<FakeQdnSlot&>(*QdnAd(type)); }

    std::vector<std::string> journal;
    std::set<QdnAdType> refused;
    std::map<QdnAdType, std::shared_ptr<QdnAdInterface>> slots;
};

}  // namespace VeySDK::testing
