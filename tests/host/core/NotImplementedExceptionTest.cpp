/*
 * Checks that the exception can be caught as itself, as std::logic_error and as std::exception,
 * and that its text is a default sentence unless the caller passes one.
 */
#include "host/core/NotImplementedException.h"

#include <gtest/gtest.h>

#include <string>

namespace host {
namespace {

[[noreturn]] void Unserved() { throw NotImplementedException(); }

TEST(NotImplementedException, IsCaughtByItsOwnTypeAndAsALogicError) {
    EXPECT_THROW(Unserved(), NotImplementedException);
    EXPECT_THROW(Unserved(), std::logic_error);
    try {
        Unserved();
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "The method or operation is not implemented.");
    }
    EXPECT_EQ(std::string(NotImplementedException("OpenURL").what()), "OpenURL");
}

}  // namespace
}  // namespace host
