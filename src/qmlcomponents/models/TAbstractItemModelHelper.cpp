/*
 * Creates proxy and list models for scripts and reads bundled files as JSON values or text. Every
 * model made here passes through one function that gives it to the JavaScript engine, and both
 * loaders read through one function that keeps them inside the resources. Failures come back as
 * null, undefined or an empty string instead of an exception.
 */
#include "qmlcomponents/models/TAbstractItemModelHelper.h"

#include "qmlcomponents/models/THelperProxyModel.h"
#include "qmlcomponents/models/TQmlDynamicAbstractListModel.h"
#include "qmlcomponents/models/TQmlSortFilterProxyModel.h"

#include <QFile>
#include <QJSEngine>
#include <QJsonDocument>
#include <QQmlEngine>

#include <optional>

namespace dravo::qmlcomponents {
namespace {

template<typename TModel>
QObject *handedToScript(TModel *pModel)
{
    // The garbage collector may delete the model once no script refers to it, so C++ code must not
    // hold on to the pointer.
    QQmlEngine::setObjectOwnership(pModel, QQmlEngine::JavaScriptOwnership);
    return pModel;
}

// The whole content of a bundled file; nothing for a path outside the
// resources or a file that cannot be opened.
std::optional<QByteArray> readResource(const QString &path)
{
    QString resourcePath = path;
    // QFile knows resources by the ":/" form: "qrc:/data/a.json" loses three characters and
    // becomes ":/data/a.json".
    if (resourcePath.startsWith(QLatin1String("qrc:/")))
        resourcePath.remove(0, 3);
    QFile file(resourcePath);
    // The prefix is tested first, so a path outside the resources is never opened.
    if (!resourcePath.startsWith(QLatin1String(":/")) || !file.open(QIODevice::ReadOnly)) {
        qWarning() << "Failed to open" << path;
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

TAbstractItemModelHelper::TAbstractItemModelHelper(QObject *pParent)
    : QObject(pParent)
{
}

QObject *TAbstractItemModelHelper::wrapInHelperProxyModel(QAbstractItemModel *pAbstractItemModel) const
{
    if (pAbstractItemModel == nullptr)
        return nullptr;
    auto *pProxy = new THelperProxyModel;
    // An identity proxy does not own its source, so collecting the proxy leaves the model alive.
    pProxy->setSourceModel(pAbstractItemModel);
    return handedToScript(pProxy);
}

QObject *TAbstractItemModelHelper::createDynamicAbstractListModel(const QStringList &Columns) const
{
    auto *pModel = new TQmlDynamicAbstractListModel;
    pModel->initializeColumns(Columns);
    return handedToScript(pModel);
}

QObject *TAbstractItemModelHelper::createSortProxyModel(QAbstractItemModel *pAbstractListModel) const
{
    if (pAbstractListModel == nullptr)
        return nullptr;
    auto *pProxy = new TQmlSortFilterProxyModel;
    handedToScript(pProxy);
    // Through the base class: the proxy does not take the model over.
    pProxy->QSortFilterProxyModel::setSourceModel(pAbstractListModel);
    return pProxy;
}

QJSValue TAbstractItemModelHelper::loadJsonFromResource(const QString &ResourcePath) const
{
    const auto content = readResource(ResourcePath);
    if (!content)
        return QJSValue(QJSValue::UndefinedValue);
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(*content, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "Failed to parse JSON:" << error.errorString();
        return QJSValue(QJSValue::UndefinedValue);
    }
    // The engine is needed to build a script value, and there is none while this object is not
    // known to one.
    QJSEngine *pEngine = qjsEngine(this);
    if (pEngine == nullptr)
        return QJSValue(QJSValue::UndefinedValue);
    return pEngine->toScriptValue(document.toVariant());
}

QString TAbstractItemModelHelper::loadStringFromResource(const QString &ResourcePath) const
{
    const auto content = readResource(ResourcePath);
    if (!content || content->isNull())
        return {};
    // Text ends at the first zero byte: the five bytes "ab", zero, "cd" give "ab", and content
    // without a zero byte is taken whole.
    const int end = content->indexOf('\0');
    return QString::fromLocal8Bit(end < 0 ? *content : content->left(end));
}

} // namespace dravo::qmlcomponents
