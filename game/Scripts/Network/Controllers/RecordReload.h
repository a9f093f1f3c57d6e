#pragma once
// RecordReload: the reload of one saved record of a part, shared by the parts that keep a single record
// per key. It remembers the record's Version, deletes the entry first when asked (that alone counts as a
// change), loads the record again, makes it current and saves it at once.
//
//   co_return co_await RecordReload::Run(model_, key, deleteLocal,
//                                        [this](std::string k) { return LoadRecord<EnergyModel>(k); });
//
// The answer: true when the entry was deleted, when the record could not be read again, or when its
// Version after that save differs from the one remembered.

#include <optional>
#include <string>
#include <utility>

#include "host/core/Task.h"

namespace velmo {

struct RecordReload {
    template <class T, class Load>
    static host::Task<bool> Run(std::optional<T>& model, std::string identifier, bool deleteLocal, Load load) {
        const std::optional<int> remembered = model ? std::optional<int>(model->Version) : std::nullopt;
        bool changed = false;
        if (deleteLocal) {
            T gone;
            gone.Identifier = identifier;
            co_await gone.Delete();
            changed = true;
        }
        model = co_await load(std::move(identifier));
        if (!model) co_return true;
        model->SaveLocal();
        co_return changed || remembered != model->Version;
    }
};

}  // namespace velmo
