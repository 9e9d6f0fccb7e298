"""The scorer's web services, played by Spyne on a free loopback port.

Spyne generates the description and checks each request against its schema. The first line printed
is the port; each later line is a call that was accepted, as a JSON list of the operation and its
arguments. The server ends when its standard input is closed.

usage: soap_server.py text|xml    (how insertScorerData takes its document)
"""

import json
import sys
import threading
from wsgiref.simple_server import WSGIRequestHandler, make_server

from lxml import etree
from spyne import AnyXml, Application, Array, Fault, ServiceBase, Unicode, srpc
from spyne.protocol.soap import Soap11
from spyne.server.wsgi import WsgiApplication

AS_XML = sys.argv[1] == "xml"


def record(*call):
    print(json.dumps(call), flush=True)


class Scorer(ServiceBase):
    @srpc(AnyXml if AS_XML else Unicode, Unicode, _returns=Unicode)
    def insertScorerData(document, kind):
        root = document if AS_XML else etree.fromstring(document)
        record("insertScorerData", etree.tostring(root, method="c14n", exclusive=True).decode(), kind)
        return "stored " + kind

    @srpc(Unicode, Unicode, _returns=Unicode)
    def AuthenticateUser(userName, password):
        record("AuthenticateUser", userName, password)
        if password != "howzat":
            raise Fault("Client.Refused", f"{password} is not the password")
        return "uid-7"

    @srpc(Unicode, Unicode, _returns=Array(Unicode))
    def ListScorerMatches(uid, userName):
        record("ListScorerMatches", uid, userName)
        return ["M-1", "M-2"]

    @srpc(Unicode, Unicode, Unicode, _returns=Unicode)
    def GetMatchInfo(uid, userName, matchId):
        record("GetMatchInfo", uid, userName, matchId)
        return "about " + matchId


class QuietHandler(WSGIRequestHandler):
    def log_message(self, *_):
        pass


application = Application(
    [Scorer], "urn:tallyo:test", in_protocol=Soap11(validator="lxml"), out_protocol=Soap11()
)
server = make_server("127.0.0.1", 0, WsgiApplication(application), handler_class=QuietHandler)
threading.Thread(target=server.serve_forever, daemon=True).start()
print(server.server_port, flush=True)
sys.stdin.read()
