// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// KVTML 2.0, the XML word lists of the free vocabulary trainers: for each entry a text per
// language and optionally a picture and a recording. Lexikatz takes the German text of every
// entry, with the entry's picture and recording.
#include <QByteArray>
#include <QList>
#include <QString>

#include "wordsets/WordList.h"

namespace kvtml {

// Whether the bytes are XML (and so read as KVTML, never as a list of words), in UTF-8 or in
// UTF-16 with its mark.
bool looksLikeXml(const QByteArray& bytes);
// The entries of a KVTML 2.0 file that lies in `dir`, in their order, each with its German text
// (empty when it has none) and its picture and recording as absolute paths. False, with the
// reason in plain words, for anything else: no well-formed XML, another format or version,
// entities or a document type of its own, media outside the file's folder (also by a symbolic
// link) or on a device.
bool read(const QByteArray& bytes, const QString& dir, QList<wordlist::Entry>& entries, QString& why);

} // namespace kvtml
