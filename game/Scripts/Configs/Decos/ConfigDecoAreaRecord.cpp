/*
 * Binds the area table's columns to the record's typed members, one entry per column.
 */
#include "game/Scripts/Configs/Decos/ConfigDecoAreaRecord.h"

namespace velmo {

std::vector<ConfigField<ConfigDecoAreaRecord>> ConfigDecoAreaRecord::ConfigFields() {
    using R = ConfigDecoAreaRecord;
    // The quoted text is the column's name and the member pointer fixes its type, so renaming a
    // column means changing the text here.
    return {Field<&R::DecoId>("DecoId"),
            Field<&R::IsWall>("IsWall"),
            Field<&R::Face>("Face"),
            Field<&R::SortingLayerName>("SortingLayerName"),
            Field<&R::FLLocalPosX>("FLLocalPosX"),
            Field<&R::FLLocalPosY>("FLLocalPosY"),
            Field<&R::FLLocalPosZ>("FLLocalPosZ"),
            Field<&R::PieceSizeX>("PieceSizeX"),
            Field<&R::PieceSizeY>("PieceSizeY"),
            Field<&R::UseRootSorting>("UseRootSorting"),
            Field<&R::Alone>("Alone")};
}

}  // namespace velmo
