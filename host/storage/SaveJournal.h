#pragma once
// SaveJournal: the file that makes a batch of records land together. A batch is first written whole to
// the journal and made durable; only then are its records written to their own files, and the journal is
// removed once they all are. A journal found at the next start is a batch whose records may be half
// written: it is applied again before anything reads. A journal that is torn or damaged was never made
// durable, so its batch never happened.
//
//   std::string text = SaveJournal::Encode(entries);
//   std::optional<std::vector<SaveJournal::Entry>> back = SaveJournal::Decode(text);  // none: damaged
//
// The text is a header line, the number of records, then for each its key (escaped as in KeyFileName)
// and the byte length of its file contents on lines of their own, the contents and a newline; it ends
// with "end" and a 64-bit FNV-1a hash of everything before it, so that a torn or altered file does not
// decode.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class SaveJournal {
public:
    // One record of a batch: its key and the exact contents of its record file.
    struct Entry {
        std::string key;
        std::string contents;
        bool operator==(const Entry&) const = default;
    };

    // The journal's file name inside a record folder; never a record's name.
    static constexpr std::string_view kFileName = "batch.journal";
    // The prefix of the journal's temporary files (removed with a record folder's own leftovers).
    static constexpr std::string_view kTemporaryPrefix = "batch.tmp-";

    static std::string Encode(const std::vector<Entry>& entries);
    // The entries, or none when the text is not a whole journal (each key at most once).
    static std::optional<std::vector<Entry>> Decode(std::string_view text);
};

}  // namespace host
