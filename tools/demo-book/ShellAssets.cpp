#include "DemoBookWriter.h"
#include "ParamsDocument.h"

#include <QXmlStreamWriter>

namespace demobook {

namespace {

const QString introVideo = QStringLiteral("assets/books/intro/intro.mp4");

// The intro in the short description form: full stage, no skin, captions or exit button.
QString introDescription()
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("videos"));
    xml.writeStartElement(QStringLiteral("video"));
    const std::pair<const char *, const char *> attributes[] = {
        {"isIntro", "true"},      {"autoPlay", "true"},      {"autoRewind", "false"},
        {"hasSkin", "false"},     {"hasCaption", "false"},   {"addExitButton", "false"},
        {"disableStageVideo", "false"}, {"bgColor", "0xFFFFFF"},
        {"videoX", "0"},          {"videoY", "0"},           {"videoWidth", "1024"},
        {"videoHeight", "768"},
    };
    for (const auto &[name, value] : attributes)
        xml.writeAttribute(QString::fromLatin1(name), QString::fromLatin1(value));
    // Written relative to the description's folder, as the publisher's files are.
    xml.writeCharacters(QStringLiteral("../") + introVideo);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return text;
}

} // namespace

// The start-up files: configuration, shared sounds, the intro and the first screen's picture.
void shellAssets(DemoBookWriter &writer)
{
    writer.writeText(QStringLiteral("params.xml"), ParamsDocument::text());

    writer.writeTone(QStringLiteral("assets/books/correct.mp3"), {0.35, 523, 1046, Tone::Wave::Sine});
    writer.writeTone(QStringLiteral("assets/books/wrong.mp3"), {0.45, 392, 196, Tone::Wave::Triangle});
    writer.writeTone(QStringLiteral("assets/books/button.mp3"), {0.06, 1500, 1500, Tone::Wave::Square});

    // The reward's praise words, one of which a page picks at random.
    const QString praises[] = {
        QStringLiteral("Well done!"), QStringLiteral("Great job!"), QStringLiteral("Fantastic!"),
        QStringLiteral("Excellent!"), QStringLiteral("Super!"),     QStringLiteral("Brilliant!"),
    };
    int number = 0;
    for (const QString &words : praises)
        writer.writeSpokenSound(QStringLiteral("assets/bravo/sounds/bravo%1.mp3").arg(++number), words);

    writer.writeVideo(introVideo, {3, QSize(640, 480)});
    writer.writeText(QStringLiteral("assets/books/intro.xml"), introDescription());

    writer.writeTexture(QStringLiteral("assets/books/placeholder.png"), QSize(1024, 582));
}

} // namespace demobook
