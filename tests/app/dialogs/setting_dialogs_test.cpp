/*
 * Opens the device, system and colour dialogs on plain settings structures, edits their widgets
 * and compares the settings after OK. PressOk returns the text of the complaint, or an empty
 * string if the dialog took the input. The settings are checked after a refusal as well, since a
 * dialog must store nothing until its input is accepted.
 */
#include "app/dialogs/colors_dialog.h"
#include "app/dialogs/device_setting_dialog.h"
#include "app/dialogs/system_setting_dialog.h"

#include "app/widget_driver.h"
#include "support/temp_folder.h"

#include <QColorDialog>
#include <QSlider>
#include <gmock/gmock.h>

namespace vorna::test {
namespace {

using testing::ElementsAre;

TEST(DeviceSettingDialog, StoresWhatWasChosen) {
    PlayerSettings settings{.SamplingRate = 33'075, .DeviceName = "Speakers"};
    CDeviceSettingDialog dialog(settings, {"Speakers", "caf\xE9", "HDMI"});
    auto& devices = Child<QComboBox>(dialog, "device");
    // The box sorts the names: "caf\xE9", HDMI, Speakers. The current device, given first, is
    // therefore at 2, and choosing 0 below takes the second one given.
    EXPECT_EQ(devices.currentIndex(), 2);
    EXPECT_EQ(Child<QComboBox>(dialog, "rate").currentText(), "33075");

    devices.setCurrentIndex(0);
    Choose(Child<QComboBox>(dialog, "rate"), "22050");
    QTest::keyClick(&Child<QSlider>(dialog, "Buffer Size"), Qt::Key_End);
    // The letter does not get into the number, which is stored as 12.
    Retype(Child<QLineEdit>(dialog, "Timer Interval"), "1x2");
    EXPECT_EQ(PressOk(dialog), "");
    EXPECT_EQ(settings.DeviceName, "caf\xE9");
    EXPECT_EQ(settings.SamplingRate, 22'050);
    EXPECT_EQ(settings.WaveBufBlock, 64);
    EXPECT_EQ(settings.WaveBufTime, 12);
}

TEST(DeviceSettingDialog, RefusesSizesOutOfRangeAndDropsWhatIsNotOnOffer) {
    PlayerSettings settings{.SamplingRate = 32'000, .DeviceName = "speakers"};
    CDeviceSettingDialog dialog(settings, {"Speakers"});
    for (const char* name : {"Timer Interval", "Buffer Size"}) {
        // The last number is 2^32 + 4, which would pass as 4 if it were cut to 32 bits.
        for (const char* text : {"", "3", "65", "4294967300"}) {
            Retype(Child<QLineEdit>(dialog, name), text);
            EXPECT_EQ(PressOk(dialog), "Please enter a number from 4 to 64.") << name << text;
        }
        // Puts this field right again, so that the next complaint can come only from the other
        // field.
        Retype(Child<QLineEdit>(dialog, name), "4");
    }
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(settings.SamplingRate, 32'000);

    EXPECT_EQ(PressOk(dialog), "");
    // The rate 32'000 is not on offer and becomes 44'100. The device is matched by exact case, so
    // "speakers" is not found and the name is emptied.
    EXPECT_EQ(settings.SamplingRate, 44'100);
    EXPECT_EQ(settings.DeviceName, "");
}

TEST(SystemSettingDialog, StoresNothingWithoutAPort) {
    // The test never edits this field, and its bytes must come back unchanged.
    PlayerSettings settings{.ZipRomsDir = "\x83\x5C"};
    CSystemSettingDialog dialog(settings, false);
    auto& port = Child<QLineEdit>(dialog, "port");
    EXPECT_EQ(port.text(), "220");
    Child<QLineEdit>(dialog, "ROM directories").setText("音;b");
    Child<QLineEdit>(dialog, "WAV directory").setText(QString(2000, 'w'));
    for (const char* box : {"RomCheck Enable", "TitleTextEnumerateEnable", "VolumeAdjustEnable"})
        Button(dialog, box).click();

    // Zero is refused just like an empty field or one without a hexadecimal digit.
    for (const char* text : {"", "0", "zz"}) {
        Retype(port, text);
        EXPECT_EQ(PressOk(dialog), "Please enter PORTADDRESS.(hex)");
    }
    EXPECT_EQ(settings.WavDir, "wavout");

    Retype(port, "22g");
    EXPECT_EQ(PressOk(dialog), "");
    // The g is not part of the number, and the port is read as hexadecimal.
    EXPECT_EQ(settings.SBport, 0x22);
    EXPECT_EQ(settings.RomsDir, "音;b");
    EXPECT_EQ(settings.ZipRomsDir, "\x83\x5C");
    EXPECT_EQ(settings.WavDir, std::string(1024, 'w'));
    EXPECT_EQ(std::tuple(settings.RomCheck, settings.ListTitle, settings.OPLVolAdj), std::tuple(1, 0, 0));
}

TEST(SystemSettingDialog, TheRealChipKeepsTheEngineAndNeedsThePorts) {
    // The order matters: "Via SoundBlaster" follows the choice that sets the kind to 1, so a kept
    // 1 can be told from the default 0.
    const std::tuple<const char*, int, int> choices[] = {
        {"Brekko's Engine", 1, 1}, {"Via SoundBlaster", 0, 1}, {"Table Engine", 1, 0}};
    PlayerSettings settings;
    const char* previous = "Table Engine";
    for (const auto& [choice, softEmu, kind] : choices) {
        CSystemSettingDialog dialog(settings, false);
        // Each round opens a new dialog, which must show what the last one stored. The exchange
        // hands over that choice and notes the present one for the next round.
        EXPECT_TRUE(Button(dialog, std::exchange(previous, choice)).isChecked());
        Button(dialog, choice).click();
        PressOk(dialog);
        EXPECT_EQ(std::pair(settings.OPLSoftEmu, settings.OPLEmuKind), std::pair(softEmu, kind)) << choice;
    }

    const CSystemSettingDialog withoutPorts(settings, true);
    EXPECT_FALSE(Button(withoutPorts, "Via SoundBlaster").isEnabled());
    EXPECT_FALSE(Button(withoutPorts, "VolumeAdjustEnable").isEnabled());
}

// As the dialog lists them.
std::vector<u32> Colors(const ColorSettings& s) {
    return {s.ColText, s.ColShadow, s.ColBack, s.ColLvlHi, s.ColLvlMid, s.ColLvl, s.ColLvlShadow};
}

TEST(ColorsDialog, EachButtonPicksItsOwnColour) {
    ColorSettings settings;
    CColorsDialog dialog(settings, "/nowhere");
    for (int row = 0; row < 7; ++row) {
        const auto press = [&] { Button(dialog, "set...", row).click(); };
        WithDialog<QColorDialog>(press, [&](QColorDialog& picker) {
            // The row goes into the red part, which is the lowest byte of a stored colour: row 3
            // gives 0x302003. A button wired to the wrong colour would show in the final list.
            picker.setCurrentColor(QColor(row, 0x20, 0x30));
            picker.accept();
        });
        // The picker opens again with the colour just chosen, and rejecting it must not let the
        // white through.
        WithDialog<QColorDialog>(press, [&](QColorDialog& picker) {
            EXPECT_EQ(picker.currentColor().red(), row);
            picker.setCurrentColor(Qt::white);
            picker.reject();
        });
    }
    EXPECT_EQ(Colors(settings), Colors({}));
    PressOk(dialog);
    EXPECT_THAT(Colors(settings), ElementsAre(0x302000, 0x302001, 0x302002, 0x302003, 0x302004, 0x302005, 0x302006));
}

TEST(ColorsDialog, OffersTheBitmapsAndAPresetDropsTheChoice) {
    const CTempFolder folder;
    for (const char* file : {"Bitmap/Sky.BMP", "Bitmap/sky.bmp", "Bitmap/notes.txt", "Bitmap/folder.bmp/a"})
        folder.Write(file, "");
    const auto after = [&](const char* bitmap, const char* button) {
        ColorSettings settings{.ColBack = 1, .Bitmap = bitmap};
        CColorsDialog dialog(settings, folder.Path());
        // One empty entry and the two bitmaps, which differ only in case. The text file and the
        // folder named like a bitmap are left out.
        EXPECT_EQ(Child<QComboBox>(dialog).count(), 3);
        Button(dialog, button).click();
        PressOk(dialog);
        return settings;
    };

    // An exact name wins. Otherwise case and suffix are ignored, so "SKY" finds "Sky.BMP", and a
    // name without a file is dropped.
    const std::pair<const char*, const char*> bitmaps[] = {
        {"sky.bmp", "sky.bmp"}, {"SKY", "Sky.BMP"}, {"gone.bmp", ""}, {"", ""}};
    for (const auto& [before, stored] : bitmaps)
        EXPECT_EQ(after(before, "OK").Bitmap, stored);
    EXPECT_EQ(after("", "change romname bitmap").BGSyncRomname, 1);
    EXPECT_EQ(after("sky.bmp", "LCD").Bitmap, "");
    EXPECT_THAT(Colors(after("", "LCD")), ElementsAre(0, 0x606060, 0x408080, 0x80, 0, 0, 0x606060));
    // The settings started with ColBack at 1, so this also shows that the preset sets the
    // background.
    EXPECT_EQ(Colors(after("", "Blue")), Colors({}));
}

} // namespace
} // namespace vorna::test
