// The two steps a Spanish sentence takes after its lexical analysis: the
// parse into the analysis tree, and the transfer into the English sentence
// with its word alignment. The engine entry calls them in that order, and
// both again on the same state after a word's choice changes.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Parses the sentence into a new analysis tree (the previous trees and
// alignment are freed), with the memo tables made for the parse only, and
// adds the tree's span to the analysed-word count.
void AnalizarOracionEspanola(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, bool liberar);

// Copies the analysis tree into a new transfer tree, transfers it, puts the
// bracketed segments back and builds the English output; the new alignment
// list replaces the state's and is returned.
TRangosDeAlineacion* TransferirYGenerarIngles(TArchivosDiccionario* contexto,
                                              TRegGlobalEsp* estado);
// The same without the alignment list (the state's is freed and left
// empty), for a state nobody asks word ranges of: the translation's text
// and the token alignment are made from the transfer tree alone.
void TransferirIngles(TArchivosDiccionario* contexto, TRegGlobalEsp* estado);

// Every verb node reachable through children, siblings and the side lists
// ContextoVerbal, Anexo2, SujetoAntecedente and Anexo enters the transfer
// with no "one" or "there" subject, no pending clitic, and the subject
// pronoun of its person.
void PrepararVerbosParaTransferencia(TRegGlobalEsp* estado, TNodoEsp* nodo);

// Moves the bracketed segments, which the lexical pass took to the end of
// the sentence, back before the node of the word they stood at.
void RestaurarSegmentos(TRegGlobalEsp* estado);

}  // namespace parlino
