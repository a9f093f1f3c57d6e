#pragma once
// Where this build tree keeps what the build made for the tests: the packed bundles and what the content
// generator wrote. The folders are compiled into BuildTree.cpp alone, so every other test object is the
// same in any checkout of the same sources and the compiler cache shares it between checkouts.

namespace host::testing {

// <build>/app/streaming-assets: the bundles and built-in resources the build packed.
const char* StreamingAssetsDir();
// <build>/content/generated: the bundle sources, resources and sheets the content generator wrote.
const char* GeneratedContentDir();

}  // namespace host::testing
