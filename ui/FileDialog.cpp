#include "ui/FileDialog.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QLineEdit>
#include <QUrl>

#include "platform/Drives.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "ui/Look.h"
#include "ui/Modals.h"
#include "ui/Pictures.h"

namespace {

const QString kOnNoDrive =
    QStringLiteral("Soubor neleží na žádné jednotce, na které ho hra najde:");

QString FromSystemText(std::string_view bytes) {
    return QString::fromStdU16String(platform::DecodeSystemText(bytes));
}

// A path whose characters the system text cannot hold has no translation; it
// is passed on as it stands, and whatever opens it reports the failure.
QString HostPath(const QString& windowsPath) {
    const auto bytes = platform::EncodeSystemText(windowsPath.toStdU16String());
    if (!bytes) {
        return windowsPath;
    }
    return FromSystemText(platform::ToHostPath(*bytes));
}

// The Windows form of a host path; empty when no drive holds it.
QString WindowsPath(const QString& hostPath) {
    const auto bytes = platform::EncodeSystemText(hostPath.toStdU16String());
    if (!bytes) {
        return QDir::toNativeSeparators(hostPath);
    }
    return FromSystemText(platform::ToWindowsPath(*bytes));
}

// The host folder to start in: the initial folder itself, or, as it normally
// names a file, the nearest folder above it that exists. Nothing when none
// does: the dialog then stays where it was left.
QString StartFolder(const QString& initialFolder) {
    const auto path = platform::EncodeSystemText(initialFolder.toStdU16String());
    if (!path) {
        return {};
    }
    const std::string folder = platform::NearestExistingFolder(*path);
    return folder.empty() ? QString() : HostPath(FromSystemText(folder));
}

// "description|pattern" in Qt's form "description (pattern)".
QString QtFilter(const QString& filter) {
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0) {
        return filter;
    }
    return filter.left(bar) + QStringLiteral(" (") + filter.mid(bar + 1) + QLatin1Char(')');
}

// A drive as the side bar shows it.
struct DriveEntry {
    QString name;  // "C:"
    QIcon icon;    // the picture of its kind, as in the folder chooser
};

// Shows the drives in the dialog's side bar, instead of the host's home folder
// and computer: named by their letters and with their drives' pictures, where
// Qt would show their folders' names and icons. Keeps them so whenever Qt sets
// those again, as it does when it learns more of the folders.
class DriveEntries final : public QObject {
public:
    explicit DriveEntries(QFileDialog& dialog) : QObject(&dialog), dialog_(dialog) {
        auto* sideBar = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
        entries_ = sideBar != nullptr ? sideBar->model() : nullptr;
        if (entries_ != nullptr) {
            sideBar->setIconSize(Pictures::DriveIcon(platform::DriveKind::Fixed).size());
            connect(entries_, &QAbstractItemModel::dataChanged, this, &DriveEntries::Show);
            connect(entries_, &QAbstractItemModel::rowsInserted, this, &DriveEntries::Show);
        }
    }

    // Reads the drives afresh: they come and go while the program runs.
    void ReadDrives() {
        QList<QUrl> urls;
        drives_.clear();
        for (const platform::DriveInfo& drive :
             platform::ListDrives([] { QCoreApplication::processEvents(); })) {
            const QString name = QString(QLatin1Char(drive.letter)).toUpper() + QLatin1Char(':');
            const QString folder = HostPath(name + QLatin1Char('\\'));
            // A drive without its medium (its folder missing) has nothing to
            // open; it is listed again once it has.
            if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
                urls << QUrl::fromLocalFile(folder);
                drives_.insert(QDir::cleanPath(folder),
                               {name, QIcon(Pictures::DriveIcon(drive.kind))});
            }
        }
        dialog_.setSidebarUrls(urls);
        Show();
    }

private:
    void Show() {
        if (entries_ == nullptr) {
            return;
        }
        const QList<QUrl> urls = dialog_.sidebarUrls();
        for (int row = 0; row < entries_->rowCount() && row < urls.size(); ++row) {
            const auto drive = drives_.constFind(QDir::cleanPath(urls.at(row).toLocalFile()));
            if (drive == drives_.constEnd()) {
                continue;
            }
            const QModelIndex entry = entries_->index(row, 0);
            if (entry.data().toString() != drive->name) {
                entries_->setData(entry, drive->name);
                entries_->setData(entry, drive->name + QLatin1Char('\\'), Qt::ToolTipRole);
            }
            if (entry.data(Qt::DecorationRole).value<QIcon>().cacheKey() !=
                drive->icon.cacheKey()) {
                entries_->setData(entry, drive->icon, Qt::DecorationRole);
            }
        }
    }

    QFileDialog& dialog_;
    QAbstractItemModel* entries_ = nullptr;
    // By host folder.
    QHash<QString, DriveEntry> drives_;
};

// The program's one file-open dialog. It is made at its first showing and
// never destroyed: a Qt file dialog that is destroyed writes its history and
// folders into the settings Qt's programs share ("QtProject": a file in the
// user's configuration folder, the registry on Windows), and the program
// leaves nothing of its own behind but the remembered location.
class GameFileDialog final : public QFileDialog {
public:
    static GameFileDialog& Instance() {
        static GameFileDialog* const dialog = new GameFileDialog;
        return *dialog;
    }

    std::optional<QString> Run(const FileOpenRequest& request, Modals& modals) {
        modals_ = &modals;
        drives_->ReadDrives();
        setNameFilter(QtFilter(request.filter));
        const QString startFolder = StartFolder(request.initialFolder);
        if (!startFolder.isEmpty()) {
            setDirectory(startFolder);
        }
        ShowFileName(request.fileName);
        const int result = exec();
        HideCompletions();
        if (result != QDialog::Accepted || selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        return WindowsPath(QFileInfo(selectedFiles().constFirst()).absoluteFilePath());
    }

protected:
    // A file that lies on no drive of the game has no Windows form: it is
    // refused, and the dialog stays open.
    void accept() override {
        const QStringList chosen = selectedFiles();
        if (chosen.size() == 1) {
            const QFileInfo file(chosen.front());
            if (!file.isDir() && WindowsPath(file.absoluteFilePath()).isEmpty()) {
                modals_->ShowError(kOnNoDrive + QStringLiteral("\r\n") +
                                   QDir::toNativeSeparators(file.absoluteFilePath()));
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    GameFileDialog() {
        // The desktop's own dialog knows nothing of the game's drives: Qt's is
        // shown instead, drawn like the program's windows.
        setOption(QFileDialog::DontUseNativeDialog);
        setWindowIcon(look::NoIcon());
        setPalette(look::WindowsPalette());
        setFont(look::DefaultFont());
        drives_ = new DriveEntries(*this);
        setAcceptMode(QFileDialog::AcceptOpen);
        // The chosen file need not exist yet.
        setFileMode(QFileDialog::AnyFile);
        setSizeGripEnabled(true);
    }

    // Enter that chooses a file while the name box offers its completions
    // leaves their list open: it would stay on screen, as the dialog is kept,
    // and swallow the next click.
    void HideCompletions() {
        if (const QLineEdit* box = NameBox(); box != nullptr && box->completer() != nullptr) {
            box->completer()->popup()->hide();
        }
    }

    QLineEdit* NameBox() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

    // The file-name box holds the given file, or nothing, whatever was typed
    // into it at an earlier showing.
    void ShowFileName(const QString& fileName) {
        if (!fileName.isEmpty()) {
            selectFile(HostPath(fileName));
        } else if (QLineEdit* box = NameBox()) {
            box->clear();
        }
    }

    Modals* modals_ = nullptr;
    DriveEntries* drives_ = nullptr;
};

}  // namespace

std::optional<QString> RunFileOpenDialog(const FileOpenRequest& request, Modals& modals) {
    return GameFileDialog::Instance().Run(request, modals);
}
