#pragma once

#include "ToolbarAssets.h"
#include "ToolbarAssetsBase.h"
#include "harness/AppTest.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboard.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboardKey.h"

#include "platform/controls/TextInput.h"

#include <QDomDocument>
#include <QImage>
#include <QMap>
#include <QPointer>

#include <memory>

namespace keyboard_tests {

using toolbar::gadgets::keyboard::VirtualKeyboard;
using toolbar::gadgets::keyboard::VirtualKeyboardKey;

// The keyboard's documents as the program holds them, or others given by a test, and a plain
// picture for every texture the keyboard asks for (flags 60 by 40, everything else 43 by 43,
// big enough for the 4,4,35,35 grid).
class KeyboardAssets : public ToolbarAssetsBase
{
public:
    QMap<QString, QString> documents;  // name -> markup, in place of the built-in one
    QStringList missing;               // names answered as not there

    std::optional<QDomDocument> getXml(const QString &name) override
    {
        if (missing.contains(name))
            return std::nullopt;
        if (documents.contains(name)) {
            QDomDocument document;
            if (!document.setContent(documents.value(name)))
                return std::nullopt;
            return document;
        }
        return _builtIn.getXml(name);
    }
    platform::display::Texture getTexture(const QString &name) override
    {
        if (!name.startsWith(QLatin1String("keyboard_")) || missing.contains(name))
            return {};
        QImage picture(name.startsWith(QLatin1String("keyboard_flag_")) ? QSize(60, 40) : QSize(43, 43),
                       QImage::Format_ARGB32);
        picture.fill(Qt::darkGray);
        return platform::display::Texture::fromImage(picture);
    }

private:
    ToolbarAssets _builtIn;
};

class KeyboardTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        assets = std::make_unique<KeyboardAssets>();
    }
    void TearDown() override
    {
        delete keyboard.data();
        delete input.data();
        AppTest::TearDown();
    }

    // A keyboard at the stage's origin at full scale, so stage points are keyboard points.
    VirtualKeyboard &build()
    {
        keyboard = new VirtualKeyboard(assets.get(), [this] { ++resizeCalls; });
        keyboard->setScale(1);
        stage().addChild(keyboard);
        return *keyboard;
    }
    platform::controls::TextInput &makeInput(const QString &text = {}, bool multiline = false)
    {
        input = new platform::controls::TextInput(200, 40);
        input->setXY(0, 600);
        input->setMultiline(multiline);
        input->setText(text);
        stage().addChild(input);
        return *input;
    }
    // The first key of the current layout showing that label, or of that code.
    VirtualKeyboardKey *keyLabelled(const QString &label) const
    {
        for (const auto &key : keyboard->keys())
            if (key && key->label() == label)
                return key.data();
        return nullptr;
    }
    QList<VirtualKeyboardKey *> keysOfCode(quint32 code) const
    {
        QList<VirtualKeyboardKey *> found;
        for (const auto &key : keyboard->keys())
            if (key && key->params().keyCode() == code)
                found.append(key.data());
        return found;
    }
    // A tap in the middle of the key, through the stage's touch dispatch.
    void tapKey(const VirtualKeyboardKey &key)
    {
        const QPointF centre = key.localToGlobal(QPointF(key.params().width() / 2, key.params().height() / 2));
        tap(centre.x(), centre.y());
    }

    std::unique_ptr<KeyboardAssets> assets;
    QPointer<VirtualKeyboard> keyboard;
    QPointer<platform::controls::TextInput> input;
    int resizeCalls = 0;
};

} // namespace keyboard_tests
