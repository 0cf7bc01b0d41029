#include "app/paintannouncer.h"
#include "app/tfrmreader.h"
#include "core/base/apptitle.h"
#include "core/base/uilanguage.h"
#include "gui/base/artwork.h"
#include "gui/base/translations.h"
#include "gui/present/presentation.h"
#include "gui/present/zoomcontrol.h"

#include <QApplication>
#include <QLocale>
#include <QSplashScreen>
#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::unique_ptr<QSplashScreen> frmSplash;
    try {
        frmSplash = std::make_unique<QSplashScreen>(SplashPixmap(), Qt::WindowStaysOnTopHint);
        frmSplash->show();
        QApplication::processEvents();

        SetApplicationTitle(ProgramName());
        QApplication::setApplicationName(QStringLiteral("VumoReader"));
        // The launcher's name: Wayland compositors match the window to the
        // launcher (its icon, its name in the dock) by it.
        QGuiApplication::setDesktopFileName(QStringLiteral("vumo-reader"));
        QApplication::setWindowIcon(ProgramIcon());
        // The language: Options > Language when chosen, else the user's.
        InstallTranslations(
            ChooseUiLanguage(ReadUiLanguageSetting(QApplication::applicationFilePath()),
                             QLocale::system().uiLanguages()));

        TfrmReader::Environment env;
        env.programFile = QApplication::applicationFilePath();
        env.arguments = QApplication::arguments().mid(1);
        env.library = true;
        TfrmReader frmReader(env);
        frmReader.presentation().zoom().CreateZoomWindow();
        AnnounceFirstPaintsIfAsked(&frmReader, frmReader.imgPage);

        // The splash gives way to the window once the command line's book
        // has its first page on it; its strip builds with the window up.
        frmReader.OpenStartBook([&] {
            frmSplash.reset();
            frmReader.show();
        });
        // Closed while the strip was building: nothing is left to run.
        if (!frmReader.isVisible())
            return 0;
        return QApplication::exec();
    } catch (...) {
        // Nothing escapes start-up with a message; the splash goes with it.
        frmSplash.reset();
        return 1;
    }
}
