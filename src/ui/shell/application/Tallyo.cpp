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

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using scoring::ScoreBoardEvent;

namespace ui {
namespace {

const QString errorTitle = u"Something went wrong"_s;
const QString inUseTitle = u"Already open"_s;
const QString damagedTitle = u"The file is damaged"_s;
const QString newerTitle = u"Made by a newer version"_s;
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

AlertVO damagedNotice(const QString& path)
{
    const QString file = QDir::toNativeSeparators(path);
    return AlertVO::notice(damagedTitle,
                           u"%1 is damaged, so tallyo writes nothing into it. To rescue what can "
                           "still be read, quit tallyo and run\n\n%2\n\n"
                           "Then move the damaged file aside, and rescued.db into its place."_s.arg(
                               file, rescueCommand(file)));
}

/// The notice of a damaged file, and where the file lies as it was before a journal beside it was
/// applied, which may be what damaged it.
AlertVO damagedNotice(const store::InitDatabase& database)
{
    AlertVO notice = damagedNotice(database.path());
    if (const std::optional<QString> copy = database.keptCopy())
        notice.content +=
            u"\n\nBefore opening it, tallyo kept it as it was, with the journal that lay "
            "beside it, in %1. To put it back, quit tallyo and move %1 into its "
            "place."_s.arg(QDir::toNativeSeparators(*copy));
    return notice;
}

AlertVO newerNotice(const QString& path)
{
    return AlertVO::notice(
        newerTitle, u"%1 was made by a newer version of tallyo, so this one leaves it as it "
                    "is. Open it with the newer version."_s.arg(QDir::toNativeSeparators(path)));
}

} // namespace

Tallyo::Tallyo() : _logger(Logutil::getLogger(*this))
{
    setObjectName("appcontainer");
    connect(&Stage::current(), &Stage::errorCaught, this, &Tallyo::showError);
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
    try {
        database.initDatabase();
        _logger.debug(u"Database initialized.."_s);
        // Start-up does not wait for SQLite's check of the file, but nothing is written before it
        // has answered, nor once the file has been found damaged, however late.
        store::requireOpen(store::SQLConnectionManager::getConnection()).onDamage(this, [this] {
            cannotOpen(QDir::toNativeSeparators(_database->path()) + u": the file is damaged"_s,
                       damagedNotice(*_database));
        });
    } catch (const store::FileInUse& error) {
        cannotOpen(error.message(), inUseNotice(database.path()));
    } catch (const store::NewerFile& error) {
        cannotOpen(error.message(), newerNotice(database.path()));
    } catch (const store::DamagedFile& error) {
        cannotOpen(error.message(), damagedNotice(database));
    } catch (const platform::Error& error) {
        cannotOpen(error.message(),
                   AlertVO::notice(errorTitle, u"Cannot open the database "_s + error.message()));
    }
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
    if (_alert->isOpen() && QStringList{errorTitle, inUseTitle, damagedTitle, newerTitle}.contains(
                                _alert->info().title))
        return;
    // So is a damaged one, and its notice says what to do.
    if (const auto connection = store::SQLConnectionManager::getConnection();
        connection && connection->isDamaged()) {
        _alert->open(damagedNotice(*_database));
        return;
    }
    _alert->open(AlertVO::notice(errorTitle, message));
}

} // namespace ui
