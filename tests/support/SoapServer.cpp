#include "support/SoapServer.h"

#include "platform/Error.h"
#include "platform/webservice/WebService.h"

#include <QJsonDocument>
#include <QNetworkProxy>

using namespace Qt::StringLiterals;

namespace support {

SoapServer::SoapServer(Documents documents)
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);

    // Debian's own Python: another one on the path would not see Debian's Spyne.
    _process.start(u"/usr/bin/python3"_s, {QStringLiteral(SOAP_SERVER_SCRIPT),
                                           documents == Documents::AsXml ? u"xml"_s : u"text"_s});
    while (!_process.canReadLine()) {
        if (!_process.waitForReadyRead()) {
            throw platform::Error(u"The SOAP server did not start: "_s +
                                  QString::fromUtf8(_process.readAllStandardError()));
        }
    }
    _address = u"http://127.0.0.1:%1/?wsdl"_s.arg(_process.readLine().trimmed().toInt());
}

SoapServer::~SoapServer()
{
    _process.closeWriteChannel();
    _process.waitForFinished();
}

QList<QStringList> SoapServer::takeCalls()
{
    platform::waitForWebServices();
    // The server prints a call before it answers, so every line is in the pipe by now.
    while (_process.waitForReadyRead(0)) {
    }

    QList<QStringList> calls;
    while (_process.canReadLine())
        calls.append(QJsonDocument::fromJson(_process.readLine()).toVariant().toStringList());
    return calls;
}

} // namespace support
