/*
 * Gives the option records and the database context their static storage. Static initialisers in
 * other source files must not rely on them, since construction order across files is unspecified.
 */
#include "qtxpro/base/Common_Structures.h"

namespace parlino {

TGeneralOptions GeneralOptions;
TFileLocations FileLocations;
TQTXGeneralOptions QTXGeneralOptions;
TQTXAdvancedOptions QTXAdvancedOptions;
TSearchOptions SearchOptions;
TCommonToolOptions CommonToolOptions;
TDictionaryOptions DictionaryOptions;
TThesaurusOptions ThesaurusOptions;
TConjugateOptions ConjugateOptions;
TExpressionBuilderOptions ExpressionBuilderOptions;
TToolWindowPositions ToolWindowPositions;
TTextToSpeechOptions TextToSpeechOptions;
TArchivosDiccionario ArchivosDiccionario;

}  // namespace parlino
