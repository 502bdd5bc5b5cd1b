#include "bodies/KeyboardDocumentsFuzzTargets.h"

#include "ToolbarAssetsBase.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboard.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboardKey.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboardLayout.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboardParams.h"

#include "platform/controls/TextInput.h"

#include <QDomDocument>
#include <QImage>

namespace {

using namespace toolbar::gadgets::keyboard;

// Serves the fuzzed documents and one small picture for every texture.
class FuzzedKeyboardAssets : public ToolbarAssetsBase
{
public:
    FuzzedKeyboardAssets(QByteArray params, QByteArray layouts) : _params(std::move(params)), _layouts(std::move(layouts)) {}

    std::optional<QDomDocument> getXml(const QString &name) override
    {
        // Any name other than "keyboard_params" is answered with the layouts bytes.
        const QByteArray &bytes = name == QLatin1String("keyboard_params") ? _params : _layouts;
        QDomDocument document;
        // Bytes that are not well-formed XML are reported as a missing document, so the keyboard
        // also meets that case.
        if (!document.setContent(bytes))
            return std::nullopt;
        return document;
    }
    platform::display::Texture getTexture(const QString &name) override
    {
        Q_UNUSED(name);
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(Qt::gray);
        return platform::display::Texture::fromImage(picture);
    }

private:
    QByteArray _params;
    QByteArray _layouts;
};

struct Documents
{
    QByteArray params;
    QByteArray layouts;
};

Documents documentsOf(const uint8_t *data, size_t size)
{
    // This constructor makes a deep copy, so the parts returned do not depend on the caller's
    // buffer.
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype split = bytes.indexOf('\0');
    // Without a zero byte the whole input serves as both documents. With one, the zero itself is
    // dropped: for "ab", zero, "cd" the split is 2, giving "ab" and "cd". Later zero bytes stay in
    // the layouts part.
    return {split < 0 ? bytes : bytes.left(split), split < 0 ? bytes : bytes.mid(split + 1)};
}

} // namespace

int fuzzKeyboardDocuments(const uint8_t *data, size_t size)
{
    const Documents documents = documentsOf(data, size);
    QDomDocument layoutsDocument;
    if (layoutsDocument.setContent(documents.layouts)) {
        QStringList ids;
        const auto table = VirtualKeyboardLayout::dictionaryFromXML(layoutsDocument, &ids);
        for (const VirtualKeyboardLayout &layout : table) {
            (void)VirtualKeyboardLayout::getFilters(layout.labelFilters());
            for (const auto &row : layout.rows())
                for (const VirtualKeyboardKeyParams &key : row) {
                    (void)key.getInitState();
                    (void)key.getState(VirtualKeyboardKeyStateParams::TYPE_SHIFT);
                }
        }
    }
    // Parsed independently of the layouts, so a broken half does not keep the other from being
    // read.
    QDomDocument paramsDocument;
    if (paramsDocument.setContent(documents.params))
        (void)VirtualKeyboardParams(paramsDocument.documentElement()).keysRectangle();
    return 0;
}

int buildKeyboardFromDocuments(const uint8_t *data, size_t size)
{
    const Documents documents = documentsOf(data, size);
    // Lives on the stack until after the keyboard is deleted below, so the pointer handed to the
    // keyboard stays valid throughout.
    FuzzedKeyboardAssets assets(documents.params, documents.layouts);
    auto *keyboard = new VirtualKeyboard(&assets);
    auto *input = new platform::controls::TextInput(100, 20);
    input->setMultiline(true);
    VirtualKeyboard::setCurrentTextInput(input);
    // The list holds guarded pointers: if a press destroys keys, their entries turn null and the
    // loop passes over them.
    const QList<QPointer<VirtualKeyboardKey>> keys = keyboard->keys();
    for (const QPointer<VirtualKeyboardKey> &key : keys)
        if (key)
            key->press();
    // Pressing the language key shows the pop-up; confirming there builds each layout in turn.
    for (const QString &id : keyboard->layoutIDs())
        keyboard->changeLayout(id);
    // The current input is set through a static call, not on this keyboard, so it is cleared
    // before the input is deleted and does not carry over into the next run.
    VirtualKeyboard::setCurrentTextInput(nullptr);
    delete input;
    delete keyboard;
    return 0;
}
