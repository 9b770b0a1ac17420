// The Qt Multimedia player on whatever this machine has: a sound device, or none (a build
// server), when it must say so and stay silent.

#include "speech/soundplayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>

#include <gtest/gtest.h>

#include <memory>

namespace varlenc {
namespace {

TEST(SoundPlayerTest, SaysSoWhenThereIsNoSoundDevice) {
    const bool haveDevice = !QMediaDevices::defaultAudioOutput().isNull();
    const std::unique_ptr<TPlayer> player = MakeSoundPlayer();
    EXPECT_EQ(player->Problem(), haveDevice ? "" : NoSoundOutputText);
}

} // namespace
} // namespace varlenc

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
