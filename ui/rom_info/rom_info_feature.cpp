#include "ui/rom_info/rom_info_feature.h"

#include "roster/archived_rom.h"

#include "hashes/rom_hashes.h"
#include "patch/image_files.h"
#include "ui/editor_window.h"
#include "ui/feature_command.h"
#include "ui/rom_info/rom_info_dialog.h"
#include "ui/session/rom_session.h"

namespace ui {

TRomInfoFeature::TRomInfoFeature(TEditorWindow& window, QObject* parent) : QObject(parent), window_(window) {
    AddCommand(window_, this,
               {"RomInformationAction", ZEMBRIT_TEXT("TMainForm", "ROM I&nformation…"), {}, {TMenu::File, 320},
                [this] { ShowRomInfo(); }});
}

void TRomInfoFeature::ShowRomInfo() {
    // The file as it is now, read once, as a list of dumps would hash it;
    // the ROM itself where it lies in an archive.
    const roster::TRomDocument& document = window_.Session().Document();
    const patch::TBytes file = roster::RomImageAt(document.Path(), window_.RomDisplayName().toStdString(),
                                                  document.ArchivedEntry());
    TRomInfoDialog dialog(RomInfoText(window_.RomDisplayName(), file.size(), hashes::RomHashesOf(file)), window_.Widget());
    dialog.setObjectName(QStringLiteral("RomInformation"));
    dialog.exec();
}

}  // namespace ui
