/*
 * Finds, creates and removes the QML item that shows a control. The class's meta-object leads to a
 * file, the component is created with the control as its host, and from then on the two exchange
 * sizes: implicit size outwards, actual size inwards. Removal runs from the inside out, while the
 * host is still whole.
 */
#include "ui/kit/stage/Skinnable.h"

#include "platform/Error.h"
#include "ui/kit/stage/Guard.h"
#include "ui/kit/stage/Stage.h"
#include "ui/kit/utilities/Logutil.h"

#include <QDirIterator>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

QHash<QString, QUrl> findSkinFiles()
{
    QHash<QString, QUrl> skins;
    QDirIterator files(u":/qml"_s, {u"*Skin*.qml"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        skins.insert(file.baseName(), QUrl(u"qrc"_s + file.filePath()));
    }
    return skins;
}

QUrl skinFileOf(const QMetaObject& type)
{
    // The resources are searched once, at the first request, and the result is kept for the whole
    // run.
    static const QHash<QString, QUrl> skins = findSkinFiles();

    // Class info is inherited, so a subclass takes the skin named by its base before a file of its
    // own.
    if (const int named = type.indexOfClassInfo("Skin"); named >= 0)
        return skins.value(QString::fromLatin1(type.classInfo(named).value()));
    for (const QMetaObject* each = &type; each; each = each->superClass()) {
        if (QUrl file = skins.value(Logutil::plainClassName(*each) + u"Skin"_s); file.isValid())
            return file;
    }
    throw platform::Error(u"%1 has no skin."_s.arg(Logutil::plainClassName(type)));
}

} // namespace

Skinnable::Skinnable(QQuickItem* parent) : QQuickItem(parent) {}

Skinnable::~Skinnable()
{
    // Left to ~QObject, the skin would go only after this part of its host had been destroyed.
    delete _skin;
}

void Skinnable::loadSkin()
{
    if (_skin)
        return;
    QQmlComponent component(&Stage::current().engine(), skinFileOf(*metaObject()));
    loadSkin(component, {{u"host"_s, QVariant::fromValue(this)}});
}

void Skinnable::loadSkin(QQmlComponent& component, const QVariantMap& properties)
{
    if (_skin)
        return;
    if (!component.isReady())
        throw platform::Error(component.errorString());

    // A component written in place keeps the context it was declared in, so its ids still resolve;
    // one loaded from a file has none and gets the root context.
    QQmlContext* context = component.creationContext();
    _skin = qobject_cast<QQuickItem*>(
        component.beginCreate(context ? context : component.engine()->rootContext()));
    if (_skin) {
        // Required properties and parents must be set before completeCreate(), which finishes the
        // bindings and reports a required property left unset.
        component.setInitialProperties(_skin, properties);
        _skin->setParent(this);
        _skin->setParentItem(this);
        component.completeCreate();
    }
    if (!_skin || component.isError())
        throw platform::Error(component.errorString());

    connect(_skin, &QQuickItem::implicitWidthChanged, this, &Skinnable::layOutSkin);
    connect(_skin, &QQuickItem::implicitHeightChanged, this, &Skinnable::layOutSkin);
    layOutSkin();
    skinLoaded();
}

void Skinnable::releaseSkin()
{
    // The controls inside it go first: the rows of a list would otherwise see their host vanish.
    if (_skin) {
        const QList<Skinnable*> found = _skin->findChildren<Skinnable*>();
        // Releasing one control may delete others in the list, and the QPointers turn null when
        // that happens.
        for (const auto& inner : QList<QPointer<Skinnable>>(found.begin(), found.end())) {
            if (inner)
                inner->releaseSkin();
        }
    }
    delete _skin;
    // Popups are direct children through their owner, not part of the skin, so they need a pass of
    // their own.
    for (Skinnable* owned : findChildren<Skinnable*>(Qt::FindDirectChildrenOnly))
        owned->releaseSkin();
}

void Skinnable::layOutSkin()
{
    // Without an explicit size the item takes on the implicit one, so size() is read afterwards.
    setImplicitSize(_skin->implicitWidth(), _skin->implicitHeight());
    _skin->setSize(size());
}

bool Skinnable::event(QEvent* event)
{
    // After deleteLater() the object is still complete here, so the bindings end while their host
    // can answer.
    if (event->type() == QEvent::DeferredDelete)
        releaseSkin();
    return QQuickItem::event(event);
}

void Skinnable::componentComplete()
{
    QQuickItem::componentComplete();
    guarded([this] { loadSkin(); });
}

void Skinnable::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move needs no layout, since the skin is placed relative to its host.
    if (_skin && newGeometry.size() != oldGeometry.size())
        layOutSkin();
}

QObject* Skinnable::findPart(const QString& name, const QMetaObject& type) const
{
    // A part of another type casts to null and throws just like a missing one.
    QObject* found = _skin ? type.cast(_skin->findChild<QObject*>(name)) : nullptr;
    if (!found)
        throw platform::Error(u"The skin has no part named %1."_s.arg(name));
    return found;
}

} // namespace ui
