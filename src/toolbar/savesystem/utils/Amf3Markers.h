/*
 * Names the byte that stands in front of an AMF3 value and tells which kind follows.
 */
#pragma once

#include <QtGlobal>

// The type markers of AMF3, shared by its reader and writer.
namespace toolbar::savesystem::utils::amf3 {

constexpr quint8 kUndefined = 0x00;
constexpr quint8 kNull = 0x01;
// A boolean is its marker alone, with no byte after it, so false and true each need one.
constexpr quint8 kFalse = 0x02;
constexpr quint8 kTrue = 0x03;
constexpr quint8 kInteger = 0x04;
constexpr quint8 kDouble = 0x05;
constexpr quint8 kString = 0x06;
constexpr quint8 kXmlDocument = 0x07;
constexpr quint8 kDate = 0x08;
constexpr quint8 kArray = 0x09;
constexpr quint8 kObject = 0x0A;
constexpr quint8 kXml = 0x0B;
constexpr quint8 kByteArray = 0x0C;
constexpr quint8 kIntVector = 0x0D;
constexpr quint8 kUintVector = 0x0E;
constexpr quint8 kDoubleVector = 0x0F;
constexpr quint8 kObjectVector = 0x10;

} // namespace toolbar::savesystem::utils::amf3
