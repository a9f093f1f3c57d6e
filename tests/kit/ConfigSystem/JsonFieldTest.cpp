/*
 * Checks the text that ToJson gives for records described by their JsonFields lists. Each list
 * pairs a record's members with names; ToJson builds an ordered_json from it, and dump() turns
 * that into the string compared with a literal. The records cover nesting, a map, lists, an enum,
 * a repeated name and a field with functions of its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kit/ConfigSystem/JsonField.h"

namespace velmo {

// The records live in the namespace of the writer, which nlohmann-json finds by argument lookup.
enum class FieldTestShade { None = 0, Warm = 3 };

// Member order matters beyond the text: the test fills cells by brace lists, so {2, 0.5, "second"}
// sets X, Weight and Label in turn.
struct FieldTestCell {
    int X = 0;
    double Weight = 0;
    std::string Label;
    static std::vector<JsonField<FieldTestCell>> JsonFields() {
        return {JsonMember<&FieldTestCell::X>("X"), JsonMember<&FieldTestCell::Weight>("Weight"), JsonMember<&FieldTestCell::Label>("Label")};
    }
};

struct FieldTestBoard {
    std::string AVeryLongMemberNameIndeed;
    std::map<std::string, FieldTestCell> CellsByName;
    std::vector<FieldTestCell> Row;
    std::vector<std::vector<int>> Grid;
    // Written as its number, not its name: Warm gives 3, None gives 0.
    FieldTestShade Tint = FieldTestShade::None;
    bool Open = false;
    static std::vector<JsonField<FieldTestBoard>> JsonFields() {
        return {JsonMember<&FieldTestBoard::AVeryLongMemberNameIndeed>("AVeryLongMemberNameIndeed"),
                JsonMember<&FieldTestBoard::CellsByName>("CellsByName"), JsonMember<&FieldTestBoard::Row>("Row"),
                JsonMember<&FieldTestBoard::Grid>("Grid"), JsonMember<&FieldTestBoard::Tint>("Tint"),
                JsonMember<&FieldTestBoard::Open>("Open")};
    }
};

// A list naming one member twice writes it once, where it first appears, with the value written last.
struct FieldTestTwice {
    int First = 1;
    int Second = 2;
    // The second A replaces the 1 taken from First with the 2 of Second, but keeps its place ahead
    // of B.
    static std::vector<JsonField<FieldTestTwice>> JsonFields() {
        return {JsonMember<&FieldTestTwice::First>("A"), JsonMember<&FieldTestTwice::Second>("B"), JsonMember<&FieldTestTwice::Second>("A")};
    }
};

// A field of its own making, beside a plain member.
struct FieldTestStamped {
    int Count = 0;
    // Doubled is worked out from Count, 21 giving 42, so its reading function leaves the record
    // unchanged.
    static std::vector<JsonField<FieldTestStamped>> JsonFields() {
        return {JsonMember<&FieldTestStamped::Count>("Count"),
                JsonField<FieldTestStamped>(
                    "Doubled", [](const FieldTestStamped& s, nlohmann::ordered_json& out) { out = s.Count * 2; },
                    [](FieldTestStamped&, const nlohmann::ordered_json&) {})};
    }
};

namespace {

// The text a record is stored as, compared byte for byte: member order, number forms, escapes.
TEST(JsonField, RecordsAreWrittenAsTheirTextInTheOrderOfTheirFieldLists) {
    FieldTestBoard board;
    board.AVeryLongMemberNameIndeed = "quote \" and line\nend";
    // Added before "a" on purpose: std::map walks its keys in sorted order, so the text has "a"
    // first.
    board.CellsByName["b"] = {2, 0.5, "second"};
    board.CellsByName["a"] = {1, 3.0, ""};
    // The empty braces make a cell of defaults, which is still written in full, with Weight as
    // 0.0.
    board.Row = {{7, -1.25, "x"}, {}};
    board.Grid = {{1, 2}, {}, {3}};
    board.Tint = FieldTestShade::Warm;
    board.Open = true;
    FieldTestStamped stamped;
    stamped.Count = 21;
    const struct {
        const char* what;
        nlohmann::ordered_json written;
        const char* text;
    } cases[] = {
        {"a record of maps, lists and nested records", ToJson(board),
         R"({"AVeryLongMemberNameIndeed":"quote \" and line\nend","CellsByName":{"a":{"X":1,"Weight":3.0,)"
         R"("Label":""},"b":{"X":2,"Weight":0.5,"Label":"second"}},"Row":[{"X":7,"Weight":-1.25,"Label":"x"},)"
         R"({"X":0,"Weight":0.0,"Label":""}],"Grid":[[1,2],[],[3]],"Tint":3,"Open":true})"},
        {"an empty record", ToJson(FieldTestBoard{}),
         R"({"AVeryLongMemberNameIndeed":"","CellsByName":{},"Row":[],"Grid":[],"Tint":0,"Open":false})"},
        {"a name listed twice", ToJson(FieldTestTwice{}), R"({"A":2,"B":2})"},
        {"a field of its own", ToJson(stamped), R"({"Count":21,"Doubled":42})"},
    };
    // dump() without an indent gives text with no added whitespace, so the literals have none
    // between tokens.
    for (const auto& c : cases) EXPECT_EQ(c.written.dump(), c.text) << c.what;
}

}  // namespace
}  // namespace velmo
