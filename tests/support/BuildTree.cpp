/*
 * Hands out two folder paths that the build defines as macros.
 */
#include "tests/support/BuildTree.h"

namespace host::testing {

const char* StreamingAssetsDir() {
    return VELMO_STREAMING_ASSETS_DIR;
}

const char* GeneratedContentDir() {
    return VELMO_GENERATED_CONTENT_DIR;
}

}  // namespace host::testing
