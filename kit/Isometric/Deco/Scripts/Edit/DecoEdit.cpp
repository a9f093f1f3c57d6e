/*
 * Carries a decoration through a drag: StartMove unplaces it, Move shifts its transform, and
 * EndMove turns the transform's position back into an iso position and asks the area manager for a
 * place. Rotate takes the same last step without a drag. Both store the manager's answer through
 * ApplyPlacement, which also refreshes the blockers that ListOverlaps reports.
 */
#include "kit/Isometric/Deco/Scripts/Edit/DecoEdit.h"

#include "host/core/GameObject.h"
#include "host/math/Mathf.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "kit/Isometric/Deco/Scripts/Areas/Calculator.h"
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"

namespace velmo {

void DecoEdit::Start() {
    if (!deco_.Get()) deco_ = GetComponent<Deco>();
}

void DecoEdit::StartMove() {
    if (Deco* deco = GetDeco()) deco->Apply(nullptr, nullptr);
}

void DecoEdit::Move(const host::Vector3& worldPos) {
    if (Deco* deco = GetDeco()) deco->transform()->SetPosition(worldPos);
}

void DecoEdit::EndMove() {
    AreaManager* manager = GetAreaManager();
    Deco* deco = GetDeco();
    if (!manager || !deco) return;
    const host::Vector3 world = deco->transform()->position();
    // A 2D point cannot tell height, so z comes from the decoration's last iso position.
    const host::Vector3 iso = IsoWorld::WorldToIso({world.x, world.y}, deco->Position().z);
    // Place passes no position along, so the rounded one must be stored first; (2.4, 3.6) becomes
    // (2, 4).
    deco->SetPosition({host::Mathf::Round(iso.x), host::Mathf::Round(iso.y), iso.z});
    Place(*deco, *manager);
}

void DecoEdit::Rotate(int delta) {
    AreaManager* manager = GetAreaManager();
    Deco* deco = GetDeco();
    if (!manager || !deco) return;
    deco->SetWorldDirect(Calculator::Rotate(deco->WorldDirect(), delta));
    // If the manager then gives no answer, the decoration stays turned and unplaced.
    deco->Apply(nullptr, nullptr);
    Place(*deco, *manager);
}

void DecoEdit::Place(Deco& deco, AreaManager& manager) {
    if (const std::optional<AreaManager::MoveData> data = manager.Move(&deco)) ApplyPlacement(deco, *data);
}

void DecoEdit::ApplyPlacement(Deco& deco, const AreaManager::MoveData& data) {
    if (data.ListOverlaps)
        lstOverlaps_.emplace(data.ListOverlaps->begin(), data.ListOverlaps->end());
    else
        lstOverlaps_.reset();
    deco.Apply(data.piece, &data.overlapPieces);
}

std::optional<std::vector<Deco*>> DecoEdit::ListOverlaps() const {
    // None means nothing blocked; an empty list means the blockers have since been destroyed.
    if (!lstOverlaps_) return std::nullopt;
    std::vector<Deco*> alive;
    for (const auto& ref : *lstOverlaps_)
        if (Deco* deco = ref.Get()) alive.push_back(deco);
    return alive;
}

AreaManager* DecoEdit::GetAreaManager() const {
    return areaManager_.Get();
}

void DecoEdit::SetAreaManager(AreaManager* manager) {
    areaManager_ = manager;
}

Deco* DecoEdit::GetDeco() const {
    return deco_.Get();
}

void DecoEdit::SetDeco(Deco* deco) {
    deco_ = deco;
}

}  // namespace velmo
