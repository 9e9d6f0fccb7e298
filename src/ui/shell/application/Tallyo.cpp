#include "ui/shell/application/Tallyo.h"

#include "platform/AdBanner.h"
#include "platform/Folders.h"
#include "scoring/control/ScoreBoardController.h"
#include "scoring/state/ScoreBoardEvent.h"
#include "store/DatabaseError.h"
#include "store/InitDatabase.h"
#include "ui/kit/stage/Guard.h"
#include "ui/kit/stage/Stage.h"
#include "ui/kit/utilities/Logutil.h"
#include "ui/kit/utilities/UIHandler.h"
#include "ui/kit/utilities/UIUtility.h"
#include "ui/scoring/ScoreMasterView.h"
#include "ui/shell/home/HomeView.h"
#include "ui/shell/wizard/QSEvent.h"
#include "ui/shell/wizard/QuickStartSetupView.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using scoring::ScoreBoardEvent;

namespace ui {
namespace {

const QString errorTitle = u"Something went wrong"_s;
const QString inUseTitle = u"Already open"_s;
const QString damagedTitle = u"The file is damaged"_s;
const QString newerTitle = u"Made by a newer version"_s;
const QString unwritableTitle = u"Cannot be written to"_s;
const QString heldTitle = u"Held by another program"_s;
const QString foreignTitle = u"Not the file's journal"_s;
const QString reportsFeature = u"Analytics and Reports"_s;

/// The file's name as a shell takes it, quoted only when it has to be.
QString inShell(const QString& path)
{
    static const QRegularExpression plain(u"^[\\w/.,:+~-]+$"_s);
    if (plain.match(path).hasMatch())
        return path;
    return u"'%1'"_s.arg(QString(path).replace(u"'"_s, u"'\\''"_s));
}

AlertVO inUseNotice(const QString& path)
{
    return AlertVO::notice(
        inUseTitle, u"Another copy of tallyo has %1 open. Carry on in that one, "
                    "or quit it and start tallyo again."_s.arg(QDir::toNativeSeparators(path)));
}

/// One line for a shell that copies what can still be read of a damaged file into rescued.db, in
/// the folder where it is run, with the rescue that is installed beside tallyo.
QString rescueCommand(const QString& file)
{
    return inShell(platform::applicationFolder().filePath(u"tallyo-rescue"_s)) + u' ' +
           inShell(file);
}

/// The number that `mv --backup=numbered` gives a file that it moves aside: one past the highest
/// that a file of that name has been given.
int nextNumberOf(const QString& file)
{
    const QFileInfo info(file);
    const QRegularExpression numbered(
        u"^%1\\.~(\\d+)~$"_s.arg(QRegularExpression::escape(info.fileName())));
    int highest = 0;
    for (const QString& name :
         QDir(info.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System)) {
        if (const QRegularExpressionMatch match = numbered.match(name); match.hasMatch())
            highest = std::max(highest, match.captured(1).toInt());
    }
    return highest + 1;
}

/// What lies beside a file that SQLite takes for its own, and would apply to whatever is put in
/// the file's place: its journal, its WAL, and the index of the WAL.
QStringList companionsOf(const QString& file)
{
    QStringList companions;
    for (const QString& end : {u"-journal"_s, u"-wal"_s, u"-shm"_s})
        if (QFileInfo(file + end).exists() || QFileInfo(file + end).isSymLink())
            companions.append(file + end);
    return companions;
}

/// A line for a shell that puts files in the damaged file's place. The damaged file is not
/// overwritten: it stays beside, its name numbered, and so does what lies beside it for SQLite to
/// apply, under the same number, for it belongs with the damaged file and with no other.
QString putInPlaceCommand(const QString& damaged, const QStringList& files, const QString& target)
{
    const auto move = [](const QStringList& paths) {
        QStringList words{u"mv"_s, u"--backup=numbered"_s};
        for (const QString& path : paths)
            words.append(inShell(QDir::toNativeSeparators(path)));
        return words.join(u' ');
    };
    QStringList steps;
    const QString aside = u"%1.~%2~"_s.arg(damaged).arg(nextNumberOf(damaged));
    for (const QString& companion : companionsOf(damaged))
        steps.append(move({companion, aside + companion.sliced(damaged.size())}));
    steps.append(move(files + QStringList{target}));
    return steps.join(u" && "_s);
}

/// What the command that puts a file in the damaged one's place keeps of it.
QString keptBeside(const QString& damaged)
{
    QStringList names;
    for (const QString& companion : companionsOf(damaged))
        names.append(QFileInfo(companion).fileName());
    if (names.isEmpty())
        return u"which keeps the damaged file beside it, its name numbered."_s;
    return u"which keeps the damaged file beside it, its name numbered, and %1 under the same "
           "number, for SQLite would apply %2 to the file put in its place."_s.arg(
               names.join(u" and "_s), names.size() == 1 ? u"it"_s : u"them"_s);
}

QString balls(int count)
{
    return count == 1 ? u"1 ball"_s : u"%1 balls"_s.arg(QLocale().toString(count));
}

/// The notice of a damaged file. Once the copies kept of it have been tried, it leads with the way
/// back that keeps most balls, and teaches the rescue only where that is the way.
AlertVO damagedNotice(const QString& path, const WaysBack& ways)
{
    const QString file = QDir::toNativeSeparators(path);
    // Where a link leads, for that is where SQLite looks beside the file.
    const QString linkedTo = QFileInfo(path).canonicalFilePath();
    const QString real = linkedTo.isEmpty() ? path : linkedTo;
    QString text = u"%1 is damaged, so tallyo writes nothing into it."_s.arg(file);
    QStringList commands;
    const auto rescue = [&](const QString& what) {
        commands.append(rescueCommand(file));
        commands.append(putInPlaceCommand(real, {u"rescued.db"_s}, real));
        return u"To rescue %1, quit tallyo and run\n\n%2\n\nThen, in the same folder, put "
               "rescued.db in the damaged file's place with\n\n%3\n\n%4"_s.arg(
                   what, commands.first(), commands.last(), keptBeside(real));
    };
    const QString kept = u"Before opening it, tallyo kept it as it was found, with the journal "
                         "that lay beside it"_s;
    if (ways.state == WaysBack::Trying) {
        text += u"\n\n%1, and is now trying which way back keeps most balls."_s.arg(kept);
    } else if (ways.best && ways.best->files.isEmpty()) {
        text += u"\n\n%1, but tallyo can still read %2 of the damaged file, more than that copy "
                "holds. %3"_s.arg(kept, balls(ways.best->balls), rescue(u"them"_s));
    } else if (ways.best) {
        const bool withJournal = ways.best->files.size() > 1;
        // Into the folder that the copy's folder lies in, which is the file's own.
        commands.append(
            putInPlaceCommand(real, ways.best->files,
                              QFileInfo(QFileInfo(ways.best->files.last()).path()).path() + u'/'));
        text += u"\n\n%1. Put back %2, it holds %3, more than any other way. To put it back, "
                "quit tallyo and run\n\n%4\n\n%5"_s.arg(
                    kept, withJournal ? u"with that journal"_s : u"without that journal"_s,
                    balls(ways.best->balls), commands.last(), keptBeside(real));
    } else {
        if (ways.state == WaysBack::NoneSound)
            text +=
                u"\n\n%1, but that copy is damaged too, alone and with the journal."_s.arg(kept);
        else if (ways.state == WaysBack::Untried)
            text += u"\n\n%1, but could not try what that holds: %2."_s.arg(kept, ways.problem);
        text += (ways.state == WaysBack::NoCopy ? u" "_s : u"\n\n"_s) +
                rescue(u"what can still be read"_s);
    }
    AlertVO notice = AlertVO::notice(damagedTitle, text);
    notice.commands = commands;
    return notice;
}

/// The notice of a journal beside the file that is not its own. Its command moves the journal
/// aside under a name that SQLite never looks for, numbering an earlier one's rather than
/// overwriting it.
AlertVO foreignJournalNotice(const QString& path, const store::ForeignJournal& error)
{
    const QString journal = QDir::toNativeSeparators(error.journal());
    const QString command =
        u"mv --backup=numbered %1 %2"_s.arg(inShell(journal), inShell(journal + u".aside"_s));
    QString text = u"%1 lies beside %2, but it is not that file's journal: a crash left it beside "
                   "another copy of the file, and applying it would take balls from this one or "
                   "damage it. So tallyo leaves the file and the journal as they are.\n\n"_s.arg(
                       journal, QDir::toNativeSeparators(path));
    if (error.balls())
        text += u"Without the journal, the file is sound, and it holds %1. To open it so, quit "
                "tallyo and run\n\n%2\n\nwhich moves the journal aside, and start tallyo "
                "again."_s.arg(balls(*error.balls()), command);
    else if (!error.uncounted().isEmpty())
        text += u"tallyo could not try the file without the journal: %1. To move the journal "
                "aside, quit tallyo and run\n\n%2\n\nand start tallyo again."_s.arg(
                    error.uncounted(), command);
    else
        text += u"Without the journal, the file is damaged too. To move the journal aside, quit "
                "tallyo and run\n\n%1\n\nand start tallyo again: it then says how to rescue "
                "what can still be read."_s.arg(command);
    AlertVO notice = AlertVO::notice(foreignTitle, text);
    notice.commands = {command};
    return notice;
}

AlertVO newerNotice(const QString& path)
{
    return AlertVO::notice(
        newerTitle, u"%1 was made by a newer version of tallyo, so this one leaves it as it "
                    "is. Open it with the newer version."_s.arg(QDir::toNativeSeparators(path)));
}

/// The cause names the file, and says whether it or its folder is at fault.
AlertVO unwritableNotice(const QString& cause)
{
    return AlertVO::notice(
        unwritableTitle, u"%1.\n\ntallyo stores each ball in the file as it is played. Once the "
                         "file and its folder can be written to, start tallyo again."_s.arg(cause));
}

AlertVO heldNotice(const QString& path, const QString& holder)
{
    return AlertVO::notice(heldTitle,
                           u"%1 is locked by %2, so tallyo can neither check it nor write into "
                           "it. Let that program finish, or quit it, and start tallyo again."_s.arg(
                               QDir::toNativeSeparators(path), holder));
}

} // namespace

Tallyo::Tallyo() : _logger(Logutil::getLogger(*this))
{
    setObjectName("appcontainer");
    connect(&Stage::current(), &Stage::errorCaught, this, &Tallyo::showError);
    connect(this, &Tallyo::waysBackFound, this, &Tallyo::waysBackTried, Qt::QueuedConnection);
}

Tallyo::~Tallyo() = default;

void Tallyo::start(const store::InitDatabase& database)
{
    configureBanner();
    loadSkin();
    _viewModule = &part<ViewStack>(u"view_module"_s);
    connect(_viewModule, &ViewStack::titleChanged, this, &Tallyo::screenChanged);

    openDatabase(database);
    UIHandler::fixInterface();
    setScale(UIUtility::getInstance().scaleRatio());
    _scoreController = std::make_unique<scoring::ScoreBoardController>();

    platform::addEventListener<ScoreBoardEvent>(
        this, ScoreBoardEvent::EVENT_SCOREBOARD,
        [this](ScoreBoardEvent& event) { scoreEventHandler(event); });
    platform::addEventListener(this, QSEvent::EVENT_FINISH, &Tallyo::screenEventHandler);

    showHome();
}

void Tallyo::configureBanner()
{
    auto& adBanner = platform::AdBanner::getInstance();
    adBanner.setUnitId(platform::AdBanner::configuredUnitId());
    adBanner.setAdMode(true);
    adBanner.initialise({0, 0, 320, 50});
    connect(&adBanner, &platform::AdBanner::changed, this, &Tallyo::bannerChanged);
}

void Tallyo::openDatabase(const store::InitDatabase& database)
{
    _database = std::make_unique<const store::InitDatabase>(database);
    const auto sayingWhyNot = [this](const std::function<void()>& work) {
        try {
            work();
            return true;
        } catch (const store::FileInUse& error) {
            cannotOpen(error.message(), inUseNotice(_database->path()));
        } catch (const store::FileHeld& error) {
            cannotOpen(error.message(), heldNotice(_database->path(), error.holder()));
        } catch (const store::NewerFile& error) {
            cannotOpen(error.message(), newerNotice(_database->path()));
        } catch (const store::UnwritableFile& error) {
            cannotOpen(error.message(), unwritableNotice(error.message()));
        } catch (const store::ForeignJournal& error) {
            cannotOpen(error.message(), foreignJournalNotice(_database->path(), error));
        } catch (const store::DamagedFile& error) {
            fileIsDamaged(error.message());
        } catch (const platform::Error& error) {
            cannotOpen(error.message(), AlertVO::notice(errorTitle, u"Cannot open the database "_s +
                                                                        error.message()));
        }
        return false;
    };
    if (!sayingWhyNot([&database] { database.initDatabase(); }))
        return;
    _logger.debug(u"Database initialized.."_s);
    // Start-up does not wait for SQLite's check of the file, but nothing is written before it has
    // found the file sound, nor once the file has been found damaged, however late.
    store::requireOpen(store::SQLConnectionManager::getConnection())
        .onTrouble(this,
                   [this, sayingWhyNot] { sayingWhyNot([this] { _database->awaitCheck(); }); });
}

void Tallyo::cannotOpen(const QString& cause, const AlertVO& notice)
{
    _logger.error(u"Cannot open the database "_s + cause);
    _withoutFile = notice;
    emit hasFileChanged();
    // The file can be found damaged once a screen is up. A match being scored stays in sight, for
    // the scorer to go on with on paper; whatever was begun elsewhere cannot be stored, and a list
    // read from a damaged file is not to be trusted.
    if (_viewModule->activeView() && !_viewModule->active<ScoreMasterView>())
        showHome();
    _alert->open(notice);
}

void Tallyo::fileIsDamaged(const QString& cause)
{
    _waysBack = {_database->keepsCopies() ? WaysBack::Trying : WaysBack::NoCopy};
    cannotOpen(cause, damagedNotice(_database->path(), _waysBack));
    if (_waysBack.state != WaysBack::Trying)
        return;
    // Trying the copies takes as long as reading them all, so it is done aside, and the notice says
    // what it found once it is done.
    _tryingWaysBack = std::jthread([this, database = *_database](const std::stop_token& stop) {
        WaysBack tried{WaysBack::NoneSound};
        try {
            tried.best = database.bestWayBack(stop);
            if (tried.best)
                tried.state = WaysBack::Found;
        } catch (const platform::Error& error) {
            tried = {WaysBack::Untried, std::nullopt, error.message()};
        }
        if (!stop.stop_requested())
            emit waysBackFound(tried);
    });
}

void Tallyo::waysBackTried(const WaysBack& ways)
{
    _waysBack = ways;
    _withoutFile = damagedNotice(_database->path(), ways);
    emit hasFileChanged();
    if (_alert->isOpen() && _alert->info().title == damagedTitle)
        _alert->setInfo(*_withoutFile);
    if (onHome())
        showHome();
}

void Tallyo::showHome()
{
    _viewModule->pushView(std::make_unique<HomeView>(_withoutFile));
}

bool Tallyo::onHome() const
{
    return _viewModule && _viewModule->active<HomeView>();
}

bool Tallyo::onQuickSetup() const
{
    return _viewModule && _viewModule->active<QuickStartSetupView>();
}

QRect Tallyo::banner()
{
    const auto& adBanner = platform::AdBanner::getInstance();
    return adBanner.isShown() ? adBanner.area() : QRect();
}

void Tallyo::loadViewModules(Destination destination)
{
    guarded([&] {
        if (const auto* wizard = _viewModule->active<QuickStartSetupView>();
            wizard && wizard->isSettingup()) {
            _alert->open(AlertVO::notice(
                u"Quick Setup"_s, u"Please finish the Quick setup to move to other tabs."_s));
            return;
        }

        switch (destination) {
        case Home:
            if (!onHome())
                showHome();
            break;
        case QuickSetup:
            if (hasFile() && !onQuickSetup())
                _viewModule->pushView<QuickStartSetupView>();
            break;
        case Reports:
            showComingSoon(reportsFeature);
            break;
        case Sync:
            showComingSoon(u"server Synchronisation"_s);
            break;
        case Backup:
            showComingSoon(u"Data Backup"_s);
            break;
        }
    });
}

void Tallyo::scoreEventHandler(ScoreBoardEvent& event)
{
    if (event.mode == ScoreBoardEvent::RECENT_MATCH_REPORT) {
        showComingSoon(reportsFeature);
    } else if (event.mode == ScoreBoardEvent::RECENT_MATCH_SUMMARY) {
        showComingSoon(u"Match Summary"_s);
    } else {
        _scoreController->dispatchEvent(event);
        if (event.mode == ScoreBoardEvent::RECENT_MATCH)
            _viewModule->pushView<ScoreMasterView>();
    }
}

void Tallyo::screenEventHandler(const platform::Event& event)
{
    if (auto* wizard = qobject_cast<QuickStartSetupView*>(event.target()))
        wizard->setSettingup(false);
}

void Tallyo::showComingSoon(const QString& feature)
{
    const QString text =
        u"We are working on the %1. Click 'Yes' to get notification about the updated version."_s;
    _alert->open(AlertVO::notice(u"Beta Version"_s, text.arg(feature), AlertVO::YES_NO));
}

void Tallyo::showError(const QString& message)
{
    // Of errors that come together, the first is the cause, and a file that is not open is the
    // cause of any error.
    if (_alert->isOpen() && QStringList{errorTitle, inUseTitle, damagedTitle, newerTitle,
                                        unwritableTitle, heldTitle, foreignTitle}
                                .contains(_alert->info().title))
        return;
    // So is a damaged one, and its notice says what to do.
    if (const auto connection = store::SQLConnectionManager::getConnection();
        connection && connection->isDamaged()) {
        _alert->open(damagedNotice(_database->path(), _waysBack));
        return;
    }
    _alert->open(AlertVO::notice(errorTitle, message));
}

} // namespace ui
