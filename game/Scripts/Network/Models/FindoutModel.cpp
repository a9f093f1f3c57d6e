/*
 * Ties the find-out record's two members to their JSON names, behind the base fields that
 * WithBaseFields puts first.
 */
#include "game/Scripts/Network/Models/FindoutModel.h"

namespace velmo {

std::vector<JsonField<FindoutModel>> FindoutModel::JsonFields() {
    return WithBaseFields<FindoutModel>({JsonMember<&FindoutModel::Level, FindoutModel>("Level"),
                                         JsonMember<&FindoutModel::Lock, FindoutModel>("Lock")});
}

}  // namespace velmo
