/*
 * Lets a test read what was paid, and in which order, as plain lines of text. An accepted call
 * appends one line and answers true, while a refused one answers false and leaves no line. The
 * list is held by shared pointer, so a fixture can keep reading it after the part has moved into
 * the hub, and both parts can write to the same one.
 */
#pragma once
// Currency and energy parts that write every grant, gem payment and save into a journal ("AddWood 60
// RefundHive", "AddEnergy 5 Shop", "SubtractGem 10 Shop_3", "Save Properties") and grant nothing else; a
// grant of `failingValue` answers false.

#include <memory>
#include <string>
#include <vector>

#include "tests/game/Scripts/Network/Controllers/FakePlayerParts.h"

namespace velmo::testing {

class JournalProperties : public FakePart<PlayerProperty> {
public:
    using FakePart::FakePart;
    Journal grants = std::make_shared<std::vector<std::string>>();
    // The default is negative, which Note refuses anyway, so no positive amount fails until a test
    // sets this. With 777, as in LedgerFixture, AddGem(777) answers false while AddGem(100) is
    // noted.
    int failingValue = -1000000;

    bool AddWood(int value, const std::string& source, bool) override { return Note("AddWood", value, source); }
    bool AddGem(int value, const std::string& source, bool) override { return Note("AddGem", value, source); }
    bool AddCoin(int value, const std::string& source, bool) override { return Note("AddCoin", value, source); }
    bool AddTicket(int value, const std::string& source, bool) override { return Note("AddTicket", value, source); }
    bool AddHintPoint(int value, bool) override { return Note("AddHintPoint", value, ""); }
    bool SubtractGem(int value, const std::string& sink, bool) override { return Note("SubtractGem", value, sink); }
    host::Task<> Save() override {
        grants->push_back("Save Properties");
        return host::CompletedTask();
    }

private:
    bool Note(const char* what, int value, const std::string& source) {
        // Both refusals come before the push, so a failed grant can't be mistaken for a paid one.
        if (value == failingValue || value <= 0) return false;
        grants->push_back(std::string(what) + " " + std::to_string(value) + (source.empty() ? "" : " " + source));
        return true;
    }
};

class JournalEnergy : public FakePart<PlayerEnergy> {
public:
    // The first journal goes to the base part and the second takes the energy lines; passing the
    // currency part's list keeps both kinds in call order.
    JournalEnergy(Journal journal, Journal grants) : FakePart(std::move(journal), {}), grants_(std::move(grants)) {}
    bool AddEnergy(int value, const std::string& source, bool) override {
        if (value <= 0) return false;
        grants_->push_back("AddEnergy " + std::to_string(value) + " " + source);
        return true;
    }

private:
    Journal grants_;
};

}  // namespace velmo::testing
