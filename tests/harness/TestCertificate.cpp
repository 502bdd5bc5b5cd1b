/*
 * Has the openssl program write a key and a self-signed certificate into a temporary folder and
 * loads both into memory. When a step fails, the reason stays in problem() and isValid() is false.
 */
#include "harness/TestCertificate.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace harness {

const TestCertificate &TestCertificate::instance()
{
    // Made on the first call and kept until the program ends; a failed attempt is not repeated.
    static const TestCertificate made;
    return made;
}

TestCertificate::TestCertificate()
{
    // The folder and its files vanish when the constructor returns, so both files must be read
    // before then.
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        _problem = QStringLiteral("no temporary folder");
        return;
    }
    const QString keyPath = folder.filePath(QStringLiteral("key.pem"));
    const QString certificatePath = folder.filePath(QStringLiteral("certificate.pem"));
    QProcess openssl;
    // "-nodes" leaves the key without a passphrase, so QSslKey can load it without one. The
    // subjectAltName entry is there because clients connect by IP address and check the
    // certificate against it.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), keyPath,
                   QStringLiteral("-out"), certificatePath});
    // The wait also fails when openssl cannot be started; the message then ends without any error
    // output.
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
        _problem = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(openssl.readAllStandardError());
        return;
    }
    QFile certificate(certificatePath);
    QFile key(keyPath);
    if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly)) {
        _problem = QStringLiteral("openssl wrote no files");
        return;
    }
    _certificate = QSslCertificate(certificate.readAll(), QSsl::Pem);
    _key = QSslKey(key.readAll(), QSsl::Rsa, QSsl::Pem);
    if (!isValid())
        _problem = QStringLiteral("openssl's files could not be read");
}

} // namespace harness
