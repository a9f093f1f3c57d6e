#include "game/Scripts/Network/Controllers/PlayerDatabase.h"

#include <array>
#include <optional>
#include <utility>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Models/BaseModel.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Object.h"
#include "host/storage/PlayerPrefs.h"
#include "host/text/Format.h"
#include "host/text/NumberParse.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

namespace {

constexpr float kLoadedPartCount = 12.0f;

template <class T>
void MakeIfEmpty(std::unique_ptr<T>& part) {
    if (!part) part = std::make_unique<T>();
}

// The inventory key of a decoration item: a coloured decoration counts under its decoration id.
std::string DecoKey(const QLXItem& item) {
    if (item.ListSubIds && !item.ListSubIds->empty()) return item.ListSubIds->front();
    return item.Id;
}

}  // namespace

PlayerDatabase::PlayerDatabase() : PlayerDatabase(Parts{}) {}

PlayerDatabase::PlayerDatabase(Parts parts) : parts_(std::move(parts)) {
    MakeIfEmpty(parts_.Properties);
    MakeIfEmpty(parts_.Energy);
    MakeIfEmpty(parts_.Advertising);
    MakeIfEmpty(parts_.Inventory);
    MakeIfEmpty(parts_.Room);
    MakeIfEmpty(parts_.Hive);
    MakeIfEmpty(parts_.Wonder);
    MakeIfEmpty(parts_.Social);
    MakeIfEmpty(parts_.Tutorial);
    MakeIfEmpty(parts_.IAP);
    MakeIfEmpty(parts_.Notification);
    MakeIfEmpty(parts_.Challenge);
    MakeIfEmpty(parts_.Findout);
    RegisterMethod("UpdateSecondTimer", [this] { UpdateSecondTimer(); });
}

PlayerDatabase::~PlayerDatabase() = default;

void PlayerDatabase::Awake() {
    ManualSingletonActor::Awake();
    if (!IsRegisteredInstance()) return;
    host::Object::DontDestroyOnLoad(gameObject());
    CofferSaveLoader* loader = gameObject()->GetComponent<CofferSaveLoader>();
    if (!loader) loader = gameObject()->AddComponent<CofferSaveLoader>();
    CofferLocalSaveLoader = host::Ref<CofferSaveLoader>(loader);
    BaseModel::SetSaveLoader(CofferLocalSaveLoader);
}

void PlayerDatabase::OnDestroy() {
    if (IsRegisteredInstance()) {
        Tutorial().UnregisterEventCallback();
        IAP().UnregisterEventCallback();
        if (preferenceSecond_) ActionUpdateSecondTimer.Unsubscribe(preferenceSecond_);
        preferenceSecond_ = 0;
        if (BaseModel::SaveLoader() == CofferLocalSaveLoader.Get()) BaseModel::SetSaveLoader({});
    }
    ManualSingletonActor::OnDestroy();
}

host::Task<> PlayerDatabase::Init(ProgressCallback progressCallback, DoneCallback doneCallback,
                                  FailCallback failCallback) {
    if (initStarted_) {
        host::Debug::LogError("PlayerDatabase: Init was called again; the first start-up stands");
        co_return;
    }
    initStarted_ = true;
    host::Ref<PlayerDatabase> self(this);
    co_await host::Delay(150);
    if (!self) co_return;

    const std::array<PlayerPart*, 12> order{&Room(), &Properties(),   &Energy(),    &Inventory(),
                                            &Hive(), &Wonder(),       &Social(),    &Tutorial(),
                                            &IAP(),  &Notification(), &Challenge(), &Findout()};
    std::vector<host::Task<>> tasks;
    tasks.reserve(order.size());
    for (PlayerPart* part : order) tasks.push_back(part->Init());

    std::function<void(const std::vector<host::Task<>>&)> report;
    if (progressCallback)
        report = [progressCallback](const std::vector<host::Task<>>& all) {
            int finished = 0;
            for (const auto& task : all) finished += task.IsCompleted() ? 1 : 0;
            progressCallback(static_cast<float>(finished) / kLoadedPartCount);
        };
    co_await tarn::utils::OxUtils::WhenAllEx(tasks, std::move(report));
    if (!self) co_return;

    std::vector<std::string> failed;
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::string reason;
        if (tasks[i].IsFaulted())
            reason = "its start-up ended with an error";
        else if (order[i]->IsLoadFailed())
            reason = order[i]->LoadFailure();
        else
            continue;
        host::Debug::LogError("PlayerDatabase: the part " + order[i]->Name() + " did not load: " + reason);
        failed.push_back(order[i]->Name());
    }
    if (!failed.empty()) {
        if (failCallback) failCallback(failed);
        co_return;
    }

    preferenceSecond_ = ActionUpdateSecondTimer.Subscribe(this, [this] { UpdatePreferenceSecond(); });
    StartSecondTimer();
    Tutorial().RegisterEventCallback();
    IAP().RegisterEventCallback();
    isLoadedData_ = true;
    if (doneCallback) doneCallback();
}

host::Task<> PlayerDatabase::ReloadData(bool deleteLocal) {
    (void)deleteLocal;
    co_return;
}

void PlayerDatabase::StartSecondTimer() {
    InvokeRepeating("UpdateSecondTimer", 0.0f, 1.0f);
}

void PlayerDatabase::UpdateSecondTimer() {
    if (!ActionUpdateSecondTimer.Empty()) ActionUpdateSecondTimer.Invoke();
}

void PlayerDatabase::UpdatePreferenceSecond() {
    const int n = host::PlayerPrefs::GetInt(QLXDefine::KeyCountMinutePass, 0);
    host::PlayerPrefs::SetInt(QLXDefine::KeyCountMinutePass, n + 1);
}

bool PlayerDatabase::IsEnoughResource(ItemType itemType, int amount) {
    switch (itemType) {
        case ItemType::Coin:
            return Properties().IsEnoughCoin(amount);
        case ItemType::Gem:
            return Properties().IsEnoughGem(amount);
        case ItemType::Energy:
            return Energy().IsEnoughEnergy(amount);
        case ItemType::HintPoint:
            return Properties().IsEnoughHintPoint(amount);
        case ItemType::Wood:
            return Properties().IsEnoughWood(amount);
        case ItemType::Ticket:
            return Properties().IsEnoughTicket(amount);
        case ItemType::Help:
            return Properties().IsEnoughHelp(amount);
        case ItemType::Voucher:
            return Properties().IsEnoughVoucher(amount);
        default:
            host::Debug::LogError(
                host::Format("Need check new resource: {0} - {1}", QLXUtil::EnumName(itemType), amount));
            return false;
    }
}

bool PlayerDatabase::IsEnoughResource(const std::string& itemId, int amount) {
    return IsEnoughResource(QLXItemUtils::GetItemType(itemId), amount);
}

bool PlayerDatabase::AddAResource(const QLXItem& item, const std::string& source, bool instantSave) {
    return AddAResource(&item, source, instantSave);
}

bool PlayerDatabase::AddAResource(const QLXItem* item, const std::string& source, bool instantSave) {
    if (!item) return false;
    const int count = item->Count;
    switch (item->Type) {
        case ItemType::Coin:
            return Properties().AddCoin(count, source, instantSave);
        case ItemType::Gem:
            return Properties().AddGem(count, source, instantSave);
        case ItemType::Energy:
            return Energy().AddEnergy(count, source, instantSave);
        case ItemType::HintPoint:
            return Properties().AddHintPoint(count, instantSave);
        case ItemType::Wood:
            return Properties().AddWood(count, source, instantSave);
        case ItemType::Ticket:
            return Properties().AddTicket(count, source, instantSave);
        case ItemType::Help:
            return Properties().AddHelp(count, instantSave);
        case ItemType::Deco:
            return Inventory().AddItem(DecoKey(*item), count, instantSave, false);
        case ItemType::Voucher:
            if (!Properties().AddVoucher(count, source, instantSave)) return false;
            return Properties().AddVoucherEarned(count, source, instantSave);
        case ItemType::Room: {
            const std::optional<int> roomId = host::NumberParse::Int(item->Id);
            if (!roomId) return false;
            // A room the tables do not know would count towards unlocking room types.
            if (!ConfigManager::ConfigRoom().GetById(*roomId)) {
                host::Debug::LogError("PlayerDatabase: no room " + item->Id + " to grant");
                return false;
            }
            Room().CompleteRoom(*roomId, 0, false, instantSave);
            return true;
        }
        case ItemType::RoomType:
        case ItemType::RoomTheme: {
            const std::optional<int> id = host::NumberParse::Int(item->Id);
            if (!id) return false;
            const ConfigRoom& rooms = ConfigManager::ConfigRoom();
            const ConfigRoom::Rows* rows =
                item->Type == ItemType::RoomType ? rooms.GetListByTypeId(*id) : rooms.GetListByThemeId(*id);
            if (!rows || rows->empty()) return false;
            for (const ConfigRoomRecord* row : *rows) Room().CompleteRoom(row->Id, 0, false, instantSave);
            return true;
        }
        default:
            return false;
    }
}

bool PlayerDatabase::SubtractAResource(const QLXItem& item, const std::string& sink, bool instantSave) {
    return SubtractAResource(&item, sink, instantSave);
}

bool PlayerDatabase::SubtractAResource(const QLXItem* item, const std::string& sink, bool instantSave) {
    if (!item) return false;
    const int count = item->Count;
    switch (item->Type) {
        case ItemType::Coin:
            return Properties().SubtractCoin(count, sink, instantSave);
        case ItemType::Gem:
            return Properties().SubtractGem(count, sink, instantSave);
        case ItemType::Energy:
            return Energy().SubtractEnergy(count, sink, instantSave);
        case ItemType::HintPoint:
            return Properties().SubtractHintPoint(count, instantSave);
        case ItemType::Wood:
            return Properties().SubtractWood(count, instantSave);
        case ItemType::Ticket:
            return Properties().SubtractTicket(count, sink, instantSave);
        case ItemType::Help:
            return Properties().SubtractHelp(count, instantSave);
        case ItemType::Deco:
            return Inventory().SubItem(DecoKey(*item), count, instantSave);
        case ItemType::Voucher:
            return Properties().SubtractVoucher(count, sink, instantSave);
        default:
            return false;
    }
}

bool PlayerDatabase::AddListResources(const QLXItemList& lstItems, const std::string& source) {
    return AddListResources(&lstItems, source);
}

bool PlayerDatabase::AddListResources(const QLXItemList* lstItems, const std::string& source) {
    if (!lstItems || lstItems->empty()) return false;
    for (const QLXItem& item : *lstItems)
        if (!AddAResource(&item, source, false)) return false;
    Properties().Save();
    Energy().Save();
    Inventory().Save();
    Room().SaveRoom();
    return true;
}

bool PlayerDatabase::SubtractListResources(const QLXItemList& lstItems, int itemName,
                                           const std::string& sink) {
    return SubtractListResources(&lstItems, itemName, sink);
}

bool PlayerDatabase::SubtractListResources(const QLXItemList* lstItems, int, const std::string& sink) {
    if (!lstItems || lstItems->empty()) return false;
    for (const QLXItem& item : *lstItems)
        if (!SubtractAResource(&item, sink, false)) return false;
    Properties().Save();
    Energy().Save();
    Inventory().Save();
    return true;
}

void PlayerDatabase::OnFinishTutorialBigStep(const std::string& bigStep) {
    Tutorial().FinishBigStep(bigStep);
}

}  // namespace velmo
