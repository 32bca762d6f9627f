// The two lists of a synonym search, kept fast for dense entries whose
// translations lead back to thousands of entries. Each gives exactly what
// the result list (common/DLLList.h) gives for the same insertions, where a
// sorted insertion weighs the new entry against every listed one in turn,
// which makes a gathering quadratic:
// - ReunionPorPosicion is TDLLList(1, count repeats, no duplicates): entries
//   by position; an entry already listed, or with the headword of one met in
//   the insertion's scan, raises that one's Repeticiones instead.
// - ClasificarPorRepeticiones is insertion into TDLLList(2, no counting, no
//   duplicates): most repeated first, ties by position, an entry dropped when
//   the scan meets one of its headword.
// The scan of a sorted insertion meets the entries that go before the new
// one, the first that goes after it, and, when that is the first of the
// list, the second. The headwords compare with the dictionary collation; a
// headword with the wildcard "?" matches every other, so a list that meets
// one is carried on as a plain result list.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/DLLList.h"
#include "common/RegistroPalabra.h"

namespace parlino {

class ReunionPorPosicion {
 public:
  ReunionPorPosicion();
  ~ReunionPorPosicion();
  ReunionPorPosicion(const ReunionPorPosicion&) = delete;
  ReunionPorPosicion& operator=(const ReunionPorPosicion&) = delete;

  // True when the entry was added; false when it counted as a repeat or the
  // list is full.
  bool Insertar(const TRegistroPalabra& registro);
  // The entries in position order, with their counts.
  std::vector<TRegistroPalabra> Items() const;

 private:
  void PasarALista();

  std::map<std::int32_t, TRegistroPalabra> porPosicion_;
  // Per headword key, the smallest position listed with it.
  std::unordered_map<std::string, std::int32_t> primeraDeTitulo_;
  // Set once a headword with "?" was met.
  std::unique_ptr<TDLLList> lista_;
};

// The entries ranked as they would be by inserting them, in this order, into
// a list sorted by repeats that refuses duplicates. Positions are distinct.
std::vector<TRegistroPalabra> ClasificarPorRepeticiones(
    const std::vector<TRegistroPalabra>& registros);

}  // namespace parlino
