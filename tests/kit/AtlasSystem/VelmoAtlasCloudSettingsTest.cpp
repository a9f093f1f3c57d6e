/*
 * Pins how the settings list takes names and answers type lookups. Names are compared character
 * for character, a new entry starts as StreamingAsset, and a lookup reads the entry as it stands
 * at that moment.
 */
#include "kit/ResourceManager/AtlasSystem/VelmoAtlasCloudSettings.h"

#include <gtest/gtest.h>

#include "host/core/Debug.h"
#include "host/core/LogType.h"

namespace velmo {
namespace {

using Type = VelmoAtlasCloudSettings::AtlasType;

TEST(VelmoAtlasCloudSettings, AddsOneStreamingAssetSettingPerExactName) {
    VelmoAtlasCloudSettings settings;
    settings.Add("101000");
    settings.Add("101000");
    // The trailing space makes this another name, so three adds leave two entries.
    settings.Add("101000 ");
    ASSERT_EQ(settings.LstSettings.size(), 2u);
    EXPECT_EQ(settings.LstSettings[0].AtlasName, "101000");
    EXPECT_EQ(settings.LstSettings[0].Type, Type::StreamingAsset);
    // Edits the stored entry in place, and the lookup below has to see the new type.
    settings.LstSettings[0].Type = Type::Cloud;
    EXPECT_EQ(settings.GetTypeOfAtlas("101000"), Type::Cloud);
}

TEST(VelmoAtlasCloudSettings, AMissingSettingLogsAndAnswersNone) {
    host::ScopedLogCapture log;
    VelmoAtlasCloudSettings settings;
    settings.Add("101001");
    EXPECT_EQ(settings.GetTypeOfAtlas("101000"), Type::None);
    EXPECT_EQ(static_cast<int>(Type::None), -1);
    EXPECT_EQ(log->Texts(host::LogType::Error), std::vector<std::string>{"Setting 101000 Is Missing!"});
}

}  // namespace
}  // namespace velmo
