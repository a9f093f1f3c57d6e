#pragma once
// ConfigDataTable<T>: a configuration table: the records T read from a tab-separated text, one per row,
// with indexes over record fields for lookups by key. T lists its columns in ConfigFields() (see
// ConfigField); rows whose cells do not fit are logged and left out, and loading goes on.
//
// A table class declares its indexes in RebuildIndex, which runs after every load:
//
//   class ConfigRoom : public velmo::ConfigDataTable<ConfigRoomRecord> {
//   public:
//       const ConfigRoomRecord* Get(int id) const { return GetRecordByIndex("Id", id); }
//   protected:
//       void RebuildIndex() override { RebuildIndexByField<int>("Id", false); }
//   };
//
// Table text: a header row (skipped), then data rows until the first empty one; an optional first line
// "sep=" TAB from spreadsheet exports is dropped. Loading appends to the records already loaded.

#include <concepts>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/assets/TextAsset.h"
#include "host/core/Debug.h"
#include "host/text/DateTime.h"
#include "kit/ConfigSystem/ConfigField.h"
#include "kit/ConfigSystem/ConfigTableText.h"
#include "kit/ConfigSystem/IOxConfigDataTable.h"
#include "ui-framework/Utils/TypeName.h"

namespace velmo {

template <class T>
concept ConfigRecord = std::default_initializable<T> && requires {
    { T::ConfigFields() } -> std::convertible_to<std::vector<ConfigField<T>>>;
};

namespace detail {
// Where a table's log lines come from: the messages differ between the table text and the line reader.
enum class TableSource { Text, AssetPath, Other };
// Reads a text file under the application's data folder, or a built-in text resource; false when neither.
bool ReadAssetPathText(std::string_view path, std::string& text);
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept {
        return std::hash<std::string_view>()(name);
    }
};
template <class K>
struct IndexKeyHash : std::hash<K> {};
template <>
struct IndexKeyHash<host::DateTime> {
    std::size_t operator()(const host::DateTime& d) const noexcept {
        return std::hash<std::int64_t>()(d.ticks());
    }
};
}  // namespace detail

template <ConfigRecord T>
class ConfigDataTable : public IOxConfigDataTable {
public:
    // The records of each key of one field, in load order.
    template <class TKey>
    using IndexField = std::unordered_map<TKey, std::vector<const T*>, detail::IndexKeyHash<TKey>>;

    ConfigDataTable() : fields_(T::ConfigFields()) {}
    ConfigDataTable(const ConfigDataTable&) = delete;
    ConfigDataTable& operator=(const ConfigDataTable&) = delete;

    void LoadFromAssetPath(std::string_view path) override;
    void LoadFromAssetBundle(const host::TextAsset* textAsset, std::string_view path) override;
    void LoadFromString(std::string_view data) override;
    void LoadFromFilePath(const std::filesystem::path& path) override;
    bool HasData() const override { return !records_.empty(); }

    // Records keep their addresses while the table lives (loading more appends, it does not move them).
    const std::deque<T>& Records() const { return records_; }
    const std::vector<ConfigField<T>>& Fields() const { return fields_; }
    // Back to the constructed state: no records, no indexes.
    void Clear() {
        indexes_.clear();
        records_.clear();
    }

    // Builds (or rebuilds) the index of a field. Throws std::invalid_argument when T has no column of that
    // name or the column is not of type TKey. With canMulti false, every record after the first of a key
    // writes a "Trung id: " error line; it is indexed all the same.
    template <class TKey>
    void RebuildIndexByField(const std::string& fieldName, bool canMulti);

    // The first record of the key; nullptr when the index was never built or has no such key.
    template <class TKey>
    const T* GetRecordByIndex(std::string_view fieldName, const TKey& compareValue) const;
    // The index's own list of the key's records (do not change it); nullptr as above.
    template <class TKey>
    const std::vector<const T*>* GetRecordsByIndex(std::string_view fieldName,
                                                   const TKey& compareValue) const;
    template <class TKey>
    const IndexField<TKey>* GetIndexField(std::string_view fieldName) const;

protected:
    // Declares the table's indexes; runs at the end of every load.
    virtual void RebuildIndex() {}

private:
    struct AnyIndex {
        virtual ~AnyIndex() = default;
    };
    template <class TKey>
    struct TypedIndex final : AnyIndex {
        IndexField<TKey> index;
    };

    // Converts one row's cells into a new record; the index of the first bad cell otherwise.
    bool ReadRecord(const std::vector<std::string_view>& cells, std::size_t& badCell);
    void ReadLines(std::string_view text, std::string_view path, detail::TableSource source);
    const ConfigField<T>* FindField(std::string_view fieldName) const;

    std::vector<ConfigField<T>> fields_;
    std::deque<T> records_;
    std::unordered_map<std::string, std::unique_ptr<AnyIndex>, detail::NameHash, std::equal_to<>> indexes_;
};

// ---- loading ----

template <ConfigRecord T>
void ConfigDataTable<T>::LoadFromString(std::string_view data) {
    if (data.empty() || fields_.empty()) return;
    const std::string text = ConfigTableText::Normalize(data);
    const std::string& typeName = tarn::utils::TypeName<T>();
    std::vector<std::string_view> cells;
    std::size_t from = 0;
    for (int line = 1; from <= text.size(); ++line) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        const std::string_view row(text.data() + from, end - from);
        from = end + 1;
        if (line == 1) continue;  // the header
        if (row.empty()) break;
        ConfigTableText::SplitCells(row, cells);
        if (cells.size() < fields_.size()) {
            host::Debug::LogError(row);
            host::Debug::LogError("Load config " + typeName + " line " + std::to_string(line) + " error " +
                                  std::to_string(cells.size()) + "," + std::to_string(fields_.size()));
            continue;
        }
        std::size_t bad = 0;
        if (!ReadRecord(cells, bad)) {
            host::Debug::LogError("Load config " + typeName + " line: " + std::to_string(line) + " column: " +
                                  std::to_string(bad) + " error text: '" + std::string(cells[bad]) + "'");
        }
    }
    RebuildIndex();
}

template <ConfigRecord T>
void ConfigDataTable<T>::LoadFromAssetPath(std::string_view path) {
    std::string text;
    if (!detail::ReadAssetPathText(path, text)) {
        host::Debug::Log("not found or not readable");
        return;
    }
    ReadLines(text, path, detail::TableSource::AssetPath);
}

template <ConfigRecord T>
void ConfigDataTable<T>::LoadFromAssetBundle(const host::TextAsset* textAsset, std::string_view path) {
    if (!host::IsAlive(textAsset)) return;
    ReadLines(textAsset->text(), path, detail::TableSource::Other);
}

template <ConfigRecord T>
void ConfigDataTable<T>::LoadFromFilePath(const std::filesystem::path& path) {
    const std::string text = ConfigTableText::ReadFile(path);
    ReadLines(text, path.string(), detail::TableSource::Other);
}

template <ConfigRecord T>
void ConfigDataTable<T>::ReadLines(std::string_view text, std::string_view path, detail::TableSource source) {
    std::size_t offset = 0;
    std::string_view line;
    if (!ConfigTableText::ReadLine(text, offset, line)) return;
    if (line.find("sep=\t") != std::string_view::npos) ConfigTableText::ReadLine(text, offset, line);
    const std::string where = "Load config " + std::string(path) + " line ";
    std::vector<std::string_view> cells;
    for (int number = 1; ConfigTableText::ReadLine(text, offset, line) && !line.empty(); ++number) {
        ConfigTableText::SplitCells(line, cells);
        if (cells.size() < fields_.size()) {
            host::Debug::LogError(line);
            host::Debug::LogError(where + std::to_string(number) + " error " + std::to_string(cells.size()) +
                                  "," + std::to_string(fields_.size()));
            continue;
        }
        std::size_t bad = 0;
        if (!ReadRecord(cells, bad)) {
            if (source == detail::TableSource::AssetPath)
                host::Debug::LogError(std::to_string(bad) + " | " + std::string(cells[bad]));
            else
                host::Debug::LogError(cells[bad]);
            host::Debug::LogError(where + std::to_string(number) + " error text:" + std::string(line));
        }
    }
    RebuildIndex();
}

template <ConfigRecord T>
bool ConfigDataTable<T>::ReadRecord(const std::vector<std::string_view>& cells, std::size_t& badCell) {
    T& record = records_.emplace_back();
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (!fields_[i].Convert(record, cells[i])) {
            records_.pop_back();
            badCell = i;
            return false;
        }
    }
    return true;
}

// ---- indexes ----

template <ConfigRecord T>
const ConfigField<T>* ConfigDataTable<T>::FindField(std::string_view fieldName) const {
    for (const auto& field : fields_)
        if (field.name() == fieldName) return &field;
    return nullptr;
}

template <ConfigRecord T>
template <class TKey>
void ConfigDataTable<T>::RebuildIndexByField(const std::string& fieldName, bool canMulti) {
    const ConfigField<T>* field = FindField(fieldName);
    if (!field) throw std::invalid_argument("Field [" + fieldName + "] not found");
    if (field->type() != typeid(TKey))
        throw std::invalid_argument("Field [" + fieldName + "] is not of the index's key type");
    auto typed = std::make_unique<TypedIndex<TKey>>();
    IndexField<TKey>& index = typed->index;
    index.reserve(records_.size());
    for (const T& record : records_) {
        const TKey& key = *field->template ValueOf<TKey>(record);
        auto [it, isNew] = index.try_emplace(key);
        if (!isNew && !canMulti)
            host::Debug::LogError("Trung id: " + tarn::utils::TypeName<T>() + "," + field->KeyText(record));
        it->second.push_back(&record);
    }
    indexes_.insert_or_assign(fieldName, std::move(typed));
}

template <ConfigRecord T>
template <class TKey>
const typename ConfigDataTable<T>::template IndexField<TKey>* ConfigDataTable<T>::GetIndexField(
    std::string_view fieldName) const {
    auto it = indexes_.find(fieldName);
    if (it == indexes_.end()) return nullptr;
    auto* typed = dynamic_cast<const TypedIndex<TKey>*>(it->second.get());
    return typed ? &typed->index : nullptr;
}

template <ConfigRecord T>
template <class TKey>
const std::vector<const T*>* ConfigDataTable<T>::GetRecordsByIndex(std::string_view fieldName,
                                                                   const TKey& compareValue) const {
    const IndexField<TKey>* index = GetIndexField<TKey>(fieldName);
    if (!index) return nullptr;
    auto it = index->find(compareValue);
    if (it == index->end() || it->second.empty()) return nullptr;
    return &it->second;
}

template <ConfigRecord T>
template <class TKey>
const T* ConfigDataTable<T>::GetRecordByIndex(std::string_view fieldName, const TKey& compareValue) const {
    const std::vector<const T*>* records = GetRecordsByIndex<TKey>(fieldName, compareValue);
    return records ? records->front() : nullptr;
}

}  // namespace velmo
