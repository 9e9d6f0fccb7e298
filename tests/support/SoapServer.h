#pragma once

#include <QProcess>
#include <QStringList>

namespace support {

/// A real SOAP server (see soap_server.py) that runs for as long as this object lives.
class SoapServer {
public:
    enum class Documents { AsText, AsXml };

    explicit SoapServer(Documents documents = Documents::AsText);
    ~SoapServer();
    Q_DISABLE_COPY_MOVE(SoapServer)

    /// The address of its description.
    [[nodiscard]] QString address() const { return _address; }

    /// Lets all waiting calls go out, and gives those accepted since it was last asked: each as
    /// its operation and then its arguments, a document in canonical form.
    [[nodiscard]] QList<QStringList> takeCalls();

private:
    QProcess _process;
    QString _address;
};

} // namespace support
