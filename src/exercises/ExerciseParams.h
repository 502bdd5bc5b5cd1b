#pragma once

#include <QDomElement>

namespace exercises {

// The base of the parameter records read from an object's XML file: the help flag and the place
// of the background-music button, read from the root element. A subclass reads the rest of the
// file in its `processXML`, which its own constructor calls with the same root (a base
// constructor cannot reach a subclass's reading step in C++).
class ExerciseParams
{
public:
    explicit ExerciseParams(const QDomElement &root);
    virtual ~ExerciseParams() = default;

    bool help() const { return _help; }
    double bgMusicButtonX() const { return _bgMusicButtonX; }
    double bgMusicButtonY() const { return _bgMusicButtonY; }

protected:
    virtual void processXML(const QDomElement &root) { Q_UNUSED(root); }

private:
    bool _help = false;
    double _bgMusicButtonX = 0;
    double _bgMusicButtonY = 0;
};

} // namespace exercises
