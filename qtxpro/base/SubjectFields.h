// The names of the subject fields that dictionary entries carry
// (CampoTematico): "fields.dic" of a databases folder, one bilingual line per
// field ("English//Spanish", cp1252, CR LF), line n (from 0) naming field n.
// Read once into one program-wide list, absent until loaded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace parlino {

inline constexpr const char* kSubjectFieldsFileName = "fields.dic";

// True at once when the list exists. Otherwise creates it (empty) and reads
// `folder` + "fields.dic" (FindSubjectFieldsFolder() for an empty folder)
// line by line into it; false, the list staying empty, when the file is
// missing or cannot be read. An empty file gives one empty line.
bool LoadSubjectFields(const std::string& folder);
// The first databases folder of the product family (the databases keys of
// products 1 to 26 in [File Locations] of the all-users options file) that
// is set and holds "fields.dic"; failing those, the default databases folder
// when it holds one; empty when none does.
std::string FindSubjectFieldsFolder();
// Line n of the list in one language; empty for an n outside the list.
std::string GetSubjectFieldName(int32_t n, bool english);
// The list itself (owned here); null while absent.
const std::vector<std::string>* GetSubjectFieldList();
// Frees the list; it is absent again.
void FreeSubjectFields();

}  // namespace parlino
