/*
 * Binds the decoration columns and turns the packed collider text into rectangles on demand,
 * keeping the result in the record's cache.
 */
#include "game/Scripts/Configs/Decos/ConfigDecoRecord.h"

#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

std::vector<ConfigField<ConfigDecoRecord>> ConfigDecoRecord::ConfigFields() {
    using R = ConfigDecoRecord;
    return {Field<&R::Id>("Id"),
            Field<&R::Name>("Name"),
            Field<&R::ThemeId>("ThemeId"),
            Field<&R::IsWallHang>("IsWallHang"),
            Field<&R::SortingLayerName>("SortingLayerName"),
            Field<&R::SizeX>("SizeX"),
            Field<&R::SizeY>("SizeY"),
            Field<&R::SizeZ>("SizeZ"),
            Field<&R::Symmetric>("Symmetric"),
            Field<&R::BackLikeFront>("BackLikeFront"),
            Field<&R::CanInAreaFaces>("CanInAreaFaces"),
            Field<&R::ColliderLayer>("ColliderLayer"),
            Field<&R::FLColliderRects>("FLColliderRects")};
}

const std::vector<IsoRect>& ConfigDecoRecord::GetListFLLocalColliderRect() const {
    // The list is built once per record, so changing FLColliderRects after the first call has no
    // effect on it. The reference points into this record and must not outlive it.
    return colliderRects_.Get([this] {
        using tarn::utils::OxUtils;
        std::vector<IsoRect> rects;
        // For example "0_0_2_1;3_0_1" gives one rectangle, at 0,0 with size 2 by 1; the second
        // part has three numbers and is dropped.
        for (const std::string& part : OxUtils::ParseStringToList(FLColliderRects, ';')) {
            if (part.empty()) continue;
            const std::vector<int> values = OxUtils::ParseStringToListInt(part, '_');
            if (values.size() != 4) continue;
            rects.emplace_back(static_cast<float>(values[0]), static_cast<float>(values[1]),
                               static_cast<float>(values[2]), static_cast<float>(values[3]));
        }
        return rects;
    });
}

}  // namespace velmo
